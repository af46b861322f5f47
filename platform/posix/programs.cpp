#include "platform/programs.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "base/text.h"

extern char** environ;

namespace platform {
namespace {

// The configured command line is the user's own (program and options), so
// the shell splits it as the system would on Windows; the caller quotes the
// file it appends. The child's id, or -1.
pid_t spawnCommandLine(const std::u16string& commandLine) {
  const std::string line = base::toUtf8(commandLine);
  char* const argv[] = {const_cast<char*>("/bin/sh"), const_cast<char*>("-c"),
                        const_cast<char*>(line.c_str()), nullptr};
  pid_t pid = -1;
  if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, argv, environ) != 0) return -1;
  return pid;
}

// The shell's answer when the command was not found (127) or not runnable (126).
bool shellFailedToRun(int status) {
  return WIFEXITED(status) && (WEXITSTATUS(status) == 127 || WEXITSTATUS(status) == 126);
}

class PosixRunningProgram final : public RunningProgram {
 public:
  explicit PosixRunningProgram(pid_t pid) : pid_(pid) {}
  bool finished() override {
    if (!finished_ && waitpid(pid_, &status_, WNOHANG) == pid_) finished_ = true;
    return finished_;
  }
  bool failedToRun() const override { return finished_ && shellFailedToRun(status_); }

 private:
  pid_t pid_;
  int status_ = 0;
  bool finished_ = false;
};

class PosixPrograms final : public Programs {
 public:
  bool start(const std::u16string& commandLine, WindowShow) override {
    const pid_t pid = spawnCommandLine(commandLine);
    if (pid < 0) return false;
    // A shell that could not find the command ends at once.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return !shellFailedToRun(status);
    return true;
  }

  std::unique_ptr<RunningProgram> startWatched(const std::u16string& commandLine,
                                               WindowShow) override {
    const pid_t pid = spawnCommandLine(commandLine);
    if (pid < 0) return nullptr;
    return std::make_unique<PosixRunningProgram>(pid);
  }
};

}  // namespace

std::unique_ptr<Programs> systemPrograms() {
  return std::make_unique<PosixPrograms>();
}

}  // namespace platform
