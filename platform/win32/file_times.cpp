/*
 * Reads and sets a file's last write time as local time, in whole seconds. Windows stores the
 * stamp in UTC, so both functions convert through FILETIME, in opposite directions.
 */
#include "platform/file_times.h"

#include <windows.h>

#include "base/wide_text.h"

namespace platform {

using base::wide;

std::optional<LocalTime> fileLastWriteTime(const std::u16string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(wide(path), GetFileExInfoStandard, &data)) return std::nullopt;
  FILETIME local{};
  SYSTEMTIME st{};
  // Uses the UTC offset in force now, not the one on the file's date. The setter does the same, so
  // change both together or neither.
  if (!FileTimeToLocalFileTime(&data.ftLastWriteTime, &local) ||
      !FileTimeToSystemTime(&local, &st)) {
    return std::nullopt;
  }
  return LocalTime{base::makeDate(st.wYear, st.wMonth, st.wDay), st.wHour, st.wMinute, st.wSecond};
}

bool setFileLastWriteTime(const std::u16string& path, const LocalTime& time) {
  SYSTEMTIME st{};
  st.wYear = static_cast<WORD>(base::yearOf(time.date));
  st.wMonth = static_cast<WORD>(base::monthOf(time.date));
  st.wDay = static_cast<WORD>(base::dayOf(time.date));
  st.wHour = static_cast<WORD>(time.hour);
  st.wMinute = static_cast<WORD>(time.minute);
  st.wSecond = static_cast<WORD>(time.second);
  FILETIME local{};
  FILETIME universal{};
  // The same conversion as reading it back, so a stamp reads as it was set.
  if (!SystemTimeToFileTime(&st, &local) || !LocalFileTimeToFileTime(&local, &universal)) {
    // Fields that form no real date, such as 30 February, end here before the file is opened.
    return false;
  }
  HANDLE file = CreateFileW(wide(path), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  // The two null arguments leave the creation and last access times as they are.
  const bool set = SetFileTime(file, nullptr, nullptr, &universal) != 0;
  CloseHandle(file);
  return set;
}

}  // namespace platform
