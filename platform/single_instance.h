// One copy of the program per program folder: a named mutex on Windows, a
// lock file on POSIX systems. The lock is held while the object lives.
#pragma once

#include <memory>
#include <string>

namespace platform {

class SingleInstance {
 public:
  virtual ~SingleInstance() = default;
  // Nothing when another copy already holds the lock for `key`.
  static std::unique_ptr<SingleInstance> acquire(const std::u16string& key);
};

}  // namespace platform
