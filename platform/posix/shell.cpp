#include "platform/shell.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "base/text.h"

namespace platform {
namespace {

// Starts the program with its arguments in a grandchild, so that nothing is
// left to reap; a pipe closed on exec tells whether the exec worked.
bool startDetached(const std::string& program, const std::string& argument,
                   const std::string& workingFolder) {
  int status[2];
  if (pipe2(status, O_CLOEXEC) != 0) return false;
  const pid_t child = fork();
  if (child < 0) {
    close(status[0]);
    close(status[1]);
    return false;
  }
  if (child == 0) {
    close(status[0]);
    if (fork() == 0) {
      setsid();
      if (!workingFolder.empty() && chdir(workingFolder.c_str()) != 0) {
        // The program still starts, in the inherited folder.
      }
      char* const args[] = {const_cast<char*>(program.c_str()), const_cast<char*>(argument.c_str()),
                            nullptr};
      execvp(args[0], args);
      const int error = errno;
      (void)!write(status[1], &error, sizeof error);
      _exit(127);
    }
    _exit(0);
  }
  close(status[1]);
  int ignored = 0;
  waitpid(child, &ignored, 0);
  int error = 0;
  ssize_t got;
  do {
    got = read(status[0], &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  close(status[0]);
  return got == 0;  // closed by a successful exec
}

}  // namespace

bool openWithAssociatedProgram(const std::u16string& path, const std::u16string& workingFolder) {
  return startDetached("xdg-open", base::toUtf8(path), base::toUtf8(workingFolder));
}

bool startMinimized(const std::u16string& program, const std::u16string& argument) {
  return startDetached(base::toUtf8(program), base::toUtf8(argument), "");
}

std::u16string quotedArgument(const std::u16string& path) {
  std::u16string quoted = u"'";
  for (char16_t c : path) quoted += c == u'\'' ? std::u16string(u"'\\''") : std::u16string(1, c);
  return quoted + u"'";
}

}  // namespace platform
