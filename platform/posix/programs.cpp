#include "platform/programs.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "base/text.h"

extern char** environ;

namespace platform {

namespace {

// Runs argv without a shell in between; the child's id, or -1.
pid_t spawn(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  return pid;
}

// The configured command line is the user's own (editor and options); the
// file in it is quoted by the caller.
pid_t spawnCommandLine(const std::u16string& commandLine) {
  return spawn({"/bin/sh", "-c", base::toUtf8(commandLine)});
}

// Whether the shell found the command (127: not found, 126: not runnable).
bool ranCommand(int status) {
  return !(WIFEXITED(status) && (WEXITSTATUS(status) == 127 || WEXITSTATUS(status) == 126));
}

class PosixPrograms final : public Programs {
 public:
  bool start(const std::u16string& commandLine, WindowShow) override {
    const pid_t pid = spawnCommandLine(commandLine);
    if (pid < 0) return false;
    // Reaped at once when the shell failed quickly; otherwise left running.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return ranCommand(status);
    return true;
  }

  bool runAndWait(const std::u16string& commandLine, WindowShow,
                  const std::function<void()>& whileWaiting) override {
    const pid_t pid = spawnCommandLine(commandLine);
    if (pid < 0) return false;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
      if (whileWaiting) whileWaiting();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return ranCommand(status);
  }

  bool openWithAssociation(const std::u16string& path, const std::u16string&) override {
    const pid_t pid = spawn({"xdg-open", base::toUtf8(path)});
    if (pid < 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
};

}  // namespace

std::unique_ptr<Programs> systemPrograms() {
  return std::make_unique<PosixPrograms>();
}

std::u16string quotedArgument(const std::u16string& path) {
  std::u16string out = u"'";
  for (char16_t c : path) out += c == u'\'' ? std::u16string(u"'\\''") : std::u16string(1, c);
  return out + u"'";
}

}  // namespace platform
