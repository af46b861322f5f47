/*
 * Launches a program through CreateProcessW and keeps its process handle, on which the later
 * questions (running, ended, exit code) are waits or queries. Moving hands the handle over, so one
 * object closes it.
 */
#include "child_process.h"

#include <string>

#include "check.h"

namespace e2e {

Process Process::start(const std::filesystem::path& exe, std::wstring_view arguments,
                       const std::filesystem::path& workingFolder) {
  // The path is quoted so that one with spaces stays a single first argument. CreateProcessW may
  // write to the command line, hence the mutable string.
  std::wstring commandLine = L"\"" + exe.wstring() + L"\"";
  if (!arguments.empty()) commandLine += L" " + std::wstring(arguments);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  const BOOL started = CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                                      nullptr, workingFolder.c_str(), &startup, &info);
  require(started != FALSE,
          "program starts (CreateProcess error " + std::to_string(GetLastError()) + ")");
  CloseHandle(info.hThread);
  return Process(info.hProcess, info.dwProcessId);
}

Process::Process(Process&& other) noexcept : handle_(other.handle_), id_(other.id_) {
  other.handle_ = nullptr;
}

Process::~Process() {
  if (handle_ == nullptr) return;
  if (running()) {
    TerminateProcess(handle_, 1);
    WaitForSingleObject(handle_, 5000);
  }
  CloseHandle(handle_);
}

bool Process::running() const {
  return WaitForSingleObject(handle_, 0) == WAIT_TIMEOUT;
}

bool Process::waitForExit(DWORD timeoutMs) const {
  return WaitForSingleObject(handle_, timeoutMs) == WAIT_OBJECT_0;
}

std::optional<DWORD> Process::exitCode() const {
  DWORD code = 0;
  // The running check comes first because GetExitCodeProcess also succeeds for a live process,
  // giving STILL_ACTIVE (259).
  if (running() || !GetExitCodeProcess(handle_, &code)) return std::nullopt;
  return code;
}

}  // namespace e2e
