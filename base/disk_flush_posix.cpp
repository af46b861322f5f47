// fsync: the file's data and size reach the disk before it returns.
#include <unistd.h>

#include "base/disk_flush.h"

namespace base {

namespace {
class SystemDiskFlush final : public DiskFlush {
 public:
  bool flush(int descriptor, const std::filesystem::path&) override {
    return ::fsync(descriptor) == 0;
  }
};
}  // namespace

DiskFlush& systemDiskFlush() {
  static SystemDiskFlush flush;
  return flush;
}

}  // namespace base
