// _commit: the C runtime's FlushFileBuffers on the file's handle.
#include <io.h>

#include "base/disk_flush.h"

namespace base {

namespace {
class SystemDiskFlush final : public DiskFlush {
 public:
  bool flush(int descriptor, const std::filesystem::path&) override {
    return ::_commit(descriptor) == 0;
  }
  // NTFS writes a rename to its journal; FAT has no folder flush to ask for.
  bool flushFolder(const std::filesystem::path&) override { return true; }
};
}  // namespace

DiskFlush& systemDiskFlush() {
  static SystemDiskFlush flush;
  return flush;
}

}  // namespace base
