// Secrets (passwords) in strings: overwritten before their memory is given
// back, so no copy lingers in freed memory.
#pragma once

#include <cstddef>

namespace base {

template <typename String>
void wipeSecret(String& secret) {
  volatile auto* p = secret.data();
  for (size_t i = 0; i < secret.size(); ++i) p[i] = 0;
  secret.clear();
}

}  // namespace base
