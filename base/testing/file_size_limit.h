// For tests: while the guard lives, no file of this process can grow beyond
// `bytes` (the system's file size limit, as on a nearly full disk): a write
// past it writes what fits and then fails. Unit tests run on Linux only.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstddef>

namespace base::testing {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(size_t bytes) {
    previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousSignal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  void (*previousSignal_)(int) = nullptr;
};

}  // namespace base::testing
