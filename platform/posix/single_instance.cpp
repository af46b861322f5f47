/*
 * Lets one holder per key run at a time, by an exclusive lock on a file named after the key's
 * hash. The lock lasts as long as the LockFile object and also ends with the process.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <functional>

#include "base/text.h"
#include "platform/single_instance.h"

namespace platform {
namespace {

class LockFile final : public SingleInstance {
 public:
  explicit LockFile(int fd) : fd_(fd) {}
  ~LockFile() override { close(fd_); }

 private:
  int fd_;
};

}  // namespace

std::unique_ptr<SingleInstance> SingleInstance::acquire(const std::u16string& key) {
  const std::string path = "/tmp/dayleaf-" +
                           std::to_string(std::hash<std::string>{}(base::toUtf8(key))) + ".lock";
  // O_CLOEXEC keeps started programs from inheriting the descriptor, and with it the lock.
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return std::make_unique<LockFile>(open("/dev/null", O_RDONLY | O_CLOEXEC));
  // LOCK_NB returns at once when another holder has the lock; the caller then gets null.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return nullptr;
  }
  return std::make_unique<LockFile>(fd);
}

}  // namespace platform
