/*
 * Appends one line per call to the file named by VBPCTK_LOG, opening and closing it each time. A
 * failure to open or write is silent: callers get no result to check.
 */
#include "speech_log_file.h"

#include <windows.h>

#include "platform/speech_log.h"

namespace e2e {

void logSpeechCall(const char* call, const std::u16string& text) {
  wchar_t path[MAX_PATH * 2];
  const DWORD length = GetEnvironmentVariableW(L"VBPCTK_LOG", path, MAX_PATH * 2);
  // For a path that does not fit, the call returns the size needed, more than 520, and nothing is
  // logged.
  if (length == 0 || length >= MAX_PATH * 2) return;

  // FILE_APPEND_DATA keeps each line whole even when two processes speak.
  HANDLE file = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  const std::string line = platform::speechLogLine(call, text) + "\n";
  DWORD written = 0;
  WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  CloseHandle(file);
}

}  // namespace e2e
