/*
 * Loads a DLL, looks up its symbols and keeps the system's message for the last failure in error_.
 * One object holds at most one library, and load() lets go of the earlier one first.
 */
#include "platform/shared_library.h"

#include <windows.h>

#include "base/text.h"

namespace platform {

namespace {

// The system's text for an error code, as "message (error n)".
std::u16string errorText(DWORD code) {
  // The system allocates this buffer, so it is freed with LocalFree. When there is no text for the
  // code, length is 0 and only the " (error n)" part remains.
  wchar_t* buffer = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::u16string text(buffer, buffer + length);
  if (buffer != nullptr) LocalFree(buffer);
  while (!text.empty() && (text.back() == u'\r' || text.back() == u'\n' || text.back() == u' ')) {
    text.pop_back();
  }
  return text + u" (error " + base::toText(code) + u")";
}

}  // namespace

std::u16string sharedLibraryFileName(std::u16string_view name) {
  return std::u16string(name) + u".dll";
}

bool SharedLibrary::load(std::u16string_view fileName) {
  unload();
  const std::wstring wide(fileName.begin(), fileName.end());
  // A missing or broken file is reported to the caller, not in a system box.
  DWORD oldMode = 0;
  SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &oldMode);
  handle_ = LoadLibraryW(wide.c_str());
  // Read before the error mode is restored, as a later system call may overwrite it.
  const DWORD loadError = GetLastError();
  SetThreadErrorMode(oldMode, nullptr);
  if (handle_ == nullptr) {
    error_ = errorText(loadError);
    return false;
  }
  error_.clear();
  return true;
}

void SharedLibrary::unload() {
  if (handle_ != nullptr) FreeLibrary(static_cast<HMODULE>(handle_));
  // Cleared so that a second unload does nothing. Addresses from symbol() must not be used after
  // this.
  handle_ = nullptr;
}

void* SharedLibrary::symbol(const char* name) {
  if (handle_ == nullptr) {
    error_ = u"no library loaded";
    return nullptr;
  }
  void* address = reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name));
  // Success leaves an earlier error_ in place, so judge by the returned address.
  if (address == nullptr) error_ = errorText(GetLastError());
  return address;
}

}  // namespace platform
