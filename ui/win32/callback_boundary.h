// Windows calls our procedures from C frames: no exception may cross them.
// Handlers into the model are already guarded (Form::guarded); this catches
// what our own glue might throw (an allocation failure) and answers as the
// default procedure would.
#pragma once

#include <windows.h>

namespace ui::win32 {

template <typename Body, typename Fallback>
LRESULT callbackBoundary(Body&& body, Fallback&& fallback) noexcept {
  try {
    return body();
  } catch (...) {
  }
  try {
    return fallback();
  } catch (...) {
    return 0;
  }
}

}  // namespace ui::win32
