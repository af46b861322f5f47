// Command lines the user configured (the external editor): started, and
// watched until they end while the caller keeps its windows working.
#pragma once

#include <memory>
#include <string>

namespace platform {

enum class WindowShow { Normal, Minimized };

// A started program, watched until it ends.
class RunningProgram {
 public:
  virtual ~RunningProgram() = default;
  // Asks without waiting.
  [[nodiscard]] virtual bool finished() = 0;
  // Once finished: the command named no program that could be run.
  [[nodiscard]] virtual bool failedToRun() const = 0;
};

class Programs {
 public:
  virtual ~Programs() = default;
  // Starts the command line; false when it could not be started.
  [[nodiscard]] virtual bool start(const std::u16string& commandLine, WindowShow show) = 0;
  // Starts the command line to be watched; nullptr when it could not be
  // started.
  [[nodiscard]] virtual std::unique_ptr<RunningProgram> startWatched(
      const std::u16string& commandLine, WindowShow show) = 0;
};

std::unique_ptr<Programs> systemPrograms();

}  // namespace platform
