// For tests: a file that exists but that this process cannot open while the
// guard lives, as a file locked or barred by its rights is. Its rights are
// taken away, and so is the right to override them that root has (for this
// thread only, given back after). Unit tests run on Linux only.
#pragma once

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

namespace base::testing {

class UnreadableFile {
 public:
  // Nothing when the file cannot be made unreadable here. `left`: the rights
  // it keeps (owner_write: it can still be written or appended to).
  static std::unique_ptr<UnreadableFile> make(
      const std::filesystem::path& path,
      std::filesystem::perms left = std::filesystem::perms::none) {
    auto file = std::unique_ptr<UnreadableFile>(new UnreadableFile(path));
    std::error_code ec;
    std::filesystem::permissions(path, left, ec);
    if (ec || !file->setOverride(false)) return nullptr;
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd >= 0) {
      ::close(fd);
      return nullptr;
    }
    return file;
  }
  ~UnreadableFile() {
    setOverride(true);
    std::error_code ec;
    std::filesystem::permissions(
        path_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ec);
  }
  UnreadableFile(const UnreadableFile&) = delete;
  UnreadableFile& operator=(const UnreadableFile&) = delete;

 private:
  explicit UnreadableFile(std::filesystem::path path) : path_(std::move(path)) {}

  // Switches root's overriding of file rights on or off in the effective set;
  // true when that holds afterwards (or the thread never had it).
  bool setOverride(bool on) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    constexpr unsigned kOverride = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
    data[0].effective =
        on ? data[0].effective | (data[0].permitted & kOverride) : data[0].effective & ~kOverride;
    return ::syscall(SYS_capset, &header, data) == 0;
  }

  std::filesystem::path path_;
};

}  // namespace base::testing
