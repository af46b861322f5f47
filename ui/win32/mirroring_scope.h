// Holds the host's "model → native write in progress" flag for one write:
// set while the scope lives, put back as it was found when it ends, also
// when the write throws. A flag left on would take every later native
// notification for an echo, and typed text would never reach the model.
#pragma once

#include <utility>

namespace ui::win32 {

class MirroringScope {
 public:
  explicit MirroringScope(bool& mirroring)
      : flag_(mirroring), before_(std::exchange(mirroring, true)) {}
  ~MirroringScope() { flag_ = before_; }
  MirroringScope(const MirroringScope&) = delete;
  MirroringScope& operator=(const MirroringScope&) = delete;

 private:
  bool& flag_;
  bool before_;
};

}  // namespace ui::win32
