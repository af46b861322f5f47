/*
 * Asks Windows for its system folder and appends a file name to it, without checking that the file
 * exists.
 */
#include "platform/win32/system_folder.h"

#include <windows.h>

namespace platform::win32 {

std::u16string systemFolderFile(std::u16string_view name) {
  wchar_t folder[MAX_PATH];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  // A length of MAX_PATH or more is the size needed, and the buffer then holds no path.
  if (length == 0 || length >= MAX_PATH) return {};
  return std::u16string(folder, folder + length) + u"\\" + std::u16string(name);
}

}  // namespace platform::win32
