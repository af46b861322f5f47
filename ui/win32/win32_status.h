// The outcome of a Win32 call sequence: success, or the failing call with the
// GetLastError() code captured right after it failed.
#pragma once

#include <windows.h>

#include <system_error>

namespace ui::win32 {

struct [[nodiscard]] Win32Status {
  DWORD error = ERROR_SUCCESS;
  const char* call = "";

  bool ok() const { return error == ERROR_SUCCESS; }

  // Captures GetLastError() for `call`; a failure that set no code still
  // counts as a failure.
  static Win32Status lastError(const char* call) {
    const DWORD code = GetLastError();
    return {code == ERROR_SUCCESS ? static_cast<DWORD>(ERROR_GEN_FAILURE) : code, call};
  }
};

// For the Host interface, whose functions cannot return a status: a window or
// dialog that cannot be shown is an error for the calling handler, not a
// silent "cancelled".
inline void throwIfFailed(const Win32Status& status) {
  if (!status.ok()) {
    throw std::system_error(static_cast<int>(status.error), std::system_category(), status.call);
  }
}

}  // namespace ui::win32
