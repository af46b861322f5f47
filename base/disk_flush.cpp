/*
 * Keeps one pointer to the flush in use, null meaning the system's; nested scopes work because
 * each restores the pointer it found.
 */
#include "base/disk_flush.h"

namespace base {

namespace {
DiskFlush* current = nullptr;
}

DiskFlush& diskFlush() {
  return current != nullptr ? *current : systemDiskFlush();
}

ScopedDiskFlush::ScopedDiskFlush(DiskFlush& flush) : previous_(current) {
  current = &flush;
}

ScopedDiskFlush::~ScopedDiskFlush() {
  current = previous_;
}

}  // namespace base
