/*
 * Starts programs from a command line, either to be forgotten or to be watched until they end.
 * Both ways go through win32::startProcess, whose handle the caller must close.
 */
#include "platform/programs.h"

#include <windows.h>

#include "platform/win32/process_start.h"

namespace platform {
namespace {

// Owns the process handle from construction on, and is not copyable, so the handle is closed once.
class Win32RunningProgram final : public RunningProgram {
 public:
  explicit Win32RunningProgram(HANDLE process) : process_(process) {}
  ~Win32RunningProgram() override { CloseHandle(process_); }
  Win32RunningProgram(const Win32RunningProgram&) = delete;
  Win32RunningProgram& operator=(const Win32RunningProgram&) = delete;

  // A timeout of 0 asks without waiting. A failed wait also counts as finished, so a polling
  // caller does not go on forever.
  bool finished() override { return WaitForSingleObject(process_, 0) != WAIT_TIMEOUT; }
  // CreateProcessW has already refused what it could not run.
  bool failedToRun() const override { return false; }

 private:
  HANDLE process_;
};

class Win32Programs final : public Programs {
 public:
  bool start(const std::u16string& commandLine, WindowShow show) override {
    HANDLE process = win32::startProcess(commandLine, show);
    if (process == nullptr) return false;
    // Closing the handle does not end the process.
    CloseHandle(process);
    return true;
  }

  std::unique_ptr<RunningProgram> startWatched(const std::u16string& commandLine,
                                               WindowShow show) override {
    HANDLE process = win32::startProcess(commandLine, show);
    if (process == nullptr) return nullptr;
    return std::make_unique<Win32RunningProgram>(process);
  }
};

}  // namespace

std::unique_ptr<Programs> systemPrograms() {
  return std::make_unique<Win32Programs>();
}

}  // namespace platform
