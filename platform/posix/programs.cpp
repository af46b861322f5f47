#include "platform/programs.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/text.h"
#include "platform/posix/watched_child.h"

extern char** environ;

namespace platform {
namespace {

// The words of a command line as the POSIX shell splits them, without its
// expansions: blanks separate words; '...' is literal; "..." is literal but
// for \" and \\; a backslash elsewhere takes the next character as it is.
std::vector<std::string> commandWords(const std::string& line) {
  std::vector<std::string> words;
  std::optional<std::string> word;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == ' ' || c == '\t') {
      if (word) words.push_back(std::move(*word));
      word.reset();
      continue;
    }
    if (!word) word.emplace();
    if (c == '\'') {
      const size_t end = line.find('\'', i + 1);
      word->append(line, i + 1, (end == std::string::npos ? line.size() : end) - i - 1);
      i = end == std::string::npos ? line.size() : end;
    } else if (c == '"') {
      for (++i; i < line.size() && line[i] != '"'; ++i) {
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
          ++i;
        }
        *word += line[i];
      }
    } else if (c == '\\' && i + 1 < line.size()) {
      *word += line[++i];
    } else {
      *word += c;
    }
  }
  if (word) words.push_back(std::move(*word));
  return words;
}

// Runs the command line's program, looked up on the search path, without a
// shell in between; glibc reports a program that cannot be run at once. The
// child's id, or -1.
pid_t spawnCommandLine(const std::u16string& commandLine) {
  std::vector<std::string> words = commandWords(base::toUtf8(commandLine));
  if (words.empty()) return -1;
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  return pid;
}

class PosixPrograms final : public Programs {
 public:
  bool start(const std::u16string& commandLine, WindowShow) override {
    // Programs started earlier are reaped once they have ended.
    std::erase_if(started_, [](pid_t pid) {
      int status = 0;
      return waitpid(pid, &status, WNOHANG) == pid;
    });
    const pid_t pid = spawnCommandLine(commandLine);
    if (pid < 0) return false;
    started_.push_back(pid);
    return true;
  }

  std::unique_ptr<RunningProgram> startWatched(const std::u16string& commandLine,
                                               WindowShow) override {
    const pid_t pid = spawnCommandLine(commandLine);
    if (pid < 0) return nullptr;
    return posix::watchedChild(pid);
  }

 private:
  std::vector<pid_t> started_;
};

}  // namespace

namespace posix {
namespace {

class WatchedChild final : public RunningProgram {
 public:
  explicit WatchedChild(pid_t pid) : pid_(pid) {}

  bool finished() override {
    int status = 0;
    if (!finished_ && waitpid(pid_, &status, WNOHANG) == pid_) finished_ = true;
    return finished_;
  }

 private:
  pid_t pid_;
  bool finished_ = false;
};

}  // namespace

std::unique_ptr<RunningProgram> watchedChild(pid_t pid) {
  return std::make_unique<WatchedChild>(pid);
}

}  // namespace posix

std::unique_ptr<Programs> systemPrograms() {
  return std::make_unique<PosixPrograms>();
}

}  // namespace platform
