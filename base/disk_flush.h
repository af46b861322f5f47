// Pushing a written file through the system's caches onto the disk, so that
// a rename that follows can never name data that a power cut took away.
// The system's own flush (fsync, FlushFileBuffers) unless a test puts its
// own in place, to see what is on the disk at that moment or to fail there.
#pragma once

#include <filesystem>

namespace base {

class DiskFlush {
 public:
  virtual ~DiskFlush() = default;
  // Flushes the open file `descriptor` (a C runtime file number), written
  // at `path`. False when the system refused: the data may not be on disk.
  virtual bool flush(int descriptor, const std::filesystem::path& path) = 0;
  // Flushes the folder's own entries after a file in it was renamed, so the
  // new name survives a power cut too. False when the system refused.
  virtual bool flushFolder(const std::filesystem::path& folder) = 0;
};

// The system's flush.
DiskFlush& systemDiskFlush();

// The flush every replaced file goes through.
DiskFlush& diskFlush();

// For tests: puts `flush` in place of the system's while it lives.
class ScopedDiskFlush {
 public:
  explicit ScopedDiskFlush(DiskFlush& flush);
  ~ScopedDiskFlush();
  ScopedDiskFlush(const ScopedDiskFlush&) = delete;
  ScopedDiskFlush& operator=(const ScopedDiskFlush&) = delete;

 private:
  DiskFlush* previous_;
};

}  // namespace base
