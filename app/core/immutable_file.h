// For tests: a file that nobody, root included, can delete or replace while
// the guard lives (the file system's immutable attribute). Unit tests run on
// Linux only.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

namespace app::core::testing {

class ImmutableFile {
 public:
  // Nothing when the file system or the user's rights do not allow it.
  static std::unique_ptr<ImmutableFile> make(const std::filesystem::path& path) {
    auto file = std::unique_ptr<ImmutableFile>(new ImmutableFile(path));
    return file->set(true) ? std::move(file) : nullptr;
  }
  ~ImmutableFile() { set(false); }
  ImmutableFile(const ImmutableFile&) = delete;
  ImmutableFile& operator=(const ImmutableFile&) = delete;

 private:
  explicit ImmutableFile(std::filesystem::path path) : path_(std::move(path)) {}
  bool set(bool on) {
    const int fd = ::open(path_.c_str(), O_RDONLY);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
      flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
      ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
  }
  std::filesystem::path path_;
};

}  // namespace app::core::testing
