// A program started by a case. A process still running when its object goes
// away is ended, so a failed case leaves nothing behind.
#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>
#include <string_view>

#include "wait.h"

namespace e2e {

class Process {
 public:
  // Starts `exe` with `arguments` in `workingFolder`; stops the case when it cannot.
  static Process start(const std::filesystem::path& exe, std::wstring_view arguments,
                       const std::filesystem::path& workingFolder);

  Process(Process&& other) noexcept;
  Process& operator=(Process&&) = delete;
  ~Process();

  DWORD id() const { return id_; }
  HANDLE handle() const { return handle_; }
  bool running() const;
  bool waitForExit(DWORD timeoutMs = kDefaultWaitMs) const;
  std::optional<DWORD> exitCode() const;

 private:
  Process(HANDLE handle, DWORD id) : handle_(handle), id_(id) {}

  HANDLE handle_;
  DWORD id_;
};

}  // namespace e2e
