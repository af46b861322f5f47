/*
 * Moves Unicode text to and from the clipboard through two scope guards, one for the open
 * clipboard and one for a locked memory block. Reading copies the text out while both are held.
 * Writing fills its block before opening the clipboard, which keeps the time it is held short, and
 * gives the block away only once the clipboard has taken it.
 */
#include "ui/win32/clipboard.h"

#include <cstring>

#include "ui/win32/handles.h"
#include "ui/win32/wide_text.h"
#include "ui/win32/win32_status.h"

namespace ui::win32 {
namespace {

// Another program may hold the clipboard for a moment: a few short retries.
constexpr int kOpenAttempts = 10;
constexpr DWORD kRetryDelayMs = 20;

class ClipboardSession {
 public:
  // Blocks the calling thread for about 200 ms (10 tries, 20 ms each) when the clipboard stays
  // held.
  explicit ClipboardSession(HWND owner) {
    for (int attempt = 0; attempt < kOpenAttempts && !open_; ++attempt) {
      open_ = OpenClipboard(owner) != FALSE;
      if (!open_) {
        status_ = Win32Status::lastError("OpenClipboard");
        Sleep(kRetryDelayMs);
      }
    }
    // Drops the error of an earlier try, or writeClipboardText would throw after a late success.
    if (open_) status_ = {};
  }
  ~ClipboardSession() {
    if (open_) CloseClipboard();
  }
  ClipboardSession(const ClipboardSession&) = delete;
  ClipboardSession& operator=(const ClipboardSession&) = delete;

  bool open() const { return open_; }
  const Win32Status& status() const { return status_; }

 private:
  bool open_ = false;
  Win32Status status_;
};

class GlobalLockGuard {
 public:
  explicit GlobalLockGuard(HGLOBAL memory) : memory_(memory), data_(GlobalLock(memory)) {}
  ~GlobalLockGuard() {
    if (data_ != nullptr) GlobalUnlock(memory_);
  }
  GlobalLockGuard(const GlobalLockGuard&) = delete;
  GlobalLockGuard& operator=(const GlobalLockGuard&) = delete;
  void* data() const { return data_; }

 private:
  HGLOBAL memory_;
  void* data_;
};

}  // namespace

std::u16string readClipboardText(HWND owner) {
  ClipboardSession session(owner);
  if (!session.open()) return {};
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  if (data == nullptr) return {};
  // Declared after the session, so the block is unlocked before the clipboard closes.
  GlobalLockGuard lock(data);
  if (lock.data() == nullptr) return {};
  // Bounded by the block's size, in case the text lacks its terminator.
  const size_t capacity = GlobalSize(data) / sizeof(wchar_t);
  const auto* text = static_cast<const wchar_t*>(lock.data());
  size_t length = 0;
  while (length < capacity && text[length] != L'\0') ++length;
  return fromWide(text, length);
}

void writeClipboardText(HWND owner, const std::u16string& text) {
  // The terminator counts too: "ab" takes 3 * 2 = 6 bytes.
  const size_t bytes = (text.size() + 1) * sizeof(char16_t);
  UniqueGlobal memory(GlobalAlloc(GMEM_MOVEABLE, bytes));
  if (!memory) throwIfFailed(Win32Status::lastError("GlobalAlloc"));
  {
    // This scope ends the lock early, as SetClipboardData wants the block unlocked.
    GlobalLockGuard lock(memory.get());
    if (lock.data() == nullptr) throwIfFailed(Win32Status::lastError("GlobalLock"));
    std::memcpy(lock.data(), text.c_str(), bytes);
  }
  ClipboardSession session(owner);
  throwIfFailed(session.status());
  if (!EmptyClipboard()) throwIfFailed(Win32Status::lastError("EmptyClipboard"));
  if (SetClipboardData(CF_UNICODETEXT, memory.get()) == nullptr) {
    throwIfFailed(Win32Status::lastError("SetClipboardData"));
  }
  memory.release();  // the clipboard owns it now
}

}  // namespace ui::win32
