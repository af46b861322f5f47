// Starting other programs: a command line (optionally waited on while the
// caller keeps its windows responsive) and the system's "open" action for a
// file.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

enum class WindowShow { Normal, Minimized };

class Programs {
 public:
  virtual ~Programs() = default;
  // Starts the command line; false when it could not be started.
  [[nodiscard]] virtual bool start(const std::u16string& commandLine, WindowShow show) = 0;
  // Starts the command line and returns when its process has ended, calling
  // `whileWaiting` between short waits; false when it could not be started.
  [[nodiscard]] virtual bool runAndWait(const std::u16string& commandLine, WindowShow show,
                                        const std::function<void()>& whileWaiting) = 0;
  // Opens the file with the program the system associates with it.
  [[nodiscard]] virtual bool openWithAssociation(const std::u16string& path,
                                                 const std::u16string& workingFolder) = 0;
};

std::unique_ptr<Programs> systemPrograms();

// A path as one argument of a command line ("..." on Windows, '...' for the
// POSIX shell), so that spaces or shell characters in it name only the file.
std::u16string quotedArgument(const std::u16string& path);

}  // namespace platform
