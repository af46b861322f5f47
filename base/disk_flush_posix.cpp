// fsync: the file's data and size reach the disk before it returns.
#include <fcntl.h>
#include <unistd.h>

#include "base/disk_flush.h"

namespace base {

namespace {
class SystemDiskFlush final : public DiskFlush {
 public:
  bool flush(int descriptor, const std::filesystem::path&) override {
    return ::fsync(descriptor) == 0;
  }
  bool flushFolder(const std::filesystem::path& folder) override {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool flushed = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return flushed;
  }
};
}  // namespace

DiskFlush& systemDiskFlush() {
  static SystemDiskFlush flush;
  return flush;
}

}  // namespace base
