/*
 * Finds a program's window and works it from another process. Text and list lines are read by
 * messages with a time limit, so a hung program yields an empty result instead of blocking the
 * driver for good; the menu, the calendar and the input queue are asked through the probe. Keys
 * follow a fixed order: bring the program to the front, send them, then wait in settle() until its
 * queue is empty. Menu choices and closing are posted to the window, need no foreground, and end
 * in the same wait.
 */
#include "program_window.h"

#include "ask_program.h"

namespace e2e {
namespace {

constexpr UINT kMessageTimeoutMs = 5000;

struct Search {
  DWORD processId;
  std::wstring_view caption;
  HWND found = nullptr;
};

// EnumWindows goes on while this returns TRUE; FALSE stops it at the first match, whose handle is
// left in the Search behind `context`.
BOOL CALLBACK matchWindow(HWND window, LPARAM context) {
  auto& search = *reinterpret_cast<Search*>(context);
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  if (processId != search.processId || !IsWindowVisible(window)) return TRUE;
  wchar_t caption[256] = {};
  GetWindowTextW(window, caption, 256);
  if (search.caption != caption) return TRUE;
  search.found = window;
  return FALSE;
}

}  // namespace

std::optional<ProgramWindow> ProgramWindow::waitFor(const Process& process,
                                                    std::wstring_view caption, DWORD timeoutMs) {
  Search search{process.id(), caption};
  const bool shown = waitUntil(
      [&] {
        EnumWindows(matchWindow, reinterpret_cast<LPARAM>(&search));
        // A program that has ended can show no window any more, so the wait stops then; the check
        // below turns that into nullopt.
        return search.found != nullptr || !process.running();
      },
      timeoutMs);
  if (!shown || search.found == nullptr) return std::nullopt;
  return ProgramWindow(search.found, process.handle());
}

HWND ProgramWindow::control(int index) const {
  return GetDlgItem(window_, kFirstControlId + index);
}

std::u16string ProgramWindow::text(int index) const {
  HWND target = control(index);
  DWORD_PTR length = 0;
  if (target == nullptr || !SendMessageTimeoutW(target, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG,
                                                kMessageTimeoutMs, &length)) {
    return {};
  }
  // The size passed with WM_GETTEXT counts the terminating zero, the count returned does not: for
  // "abc" the length is 3, the buffer 4, and the resize cuts it back to 3.
  std::u16string text(length + 1, u'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(target, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                      SMTO_ABORTIFHUNG, kMessageTimeoutMs, &copied);
  text.resize(copied);
  return text;
}

std::vector<std::u16string> ProgramWindow::listItems(int index) const {
  HWND list = control(index);
  auto ask = [list](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(list, message, wParam, lParam, SMTO_ABORTIFHUNG, kMessageTimeoutMs,
                             &result)) {
      return LB_ERR;
    }
    return static_cast<LRESULT>(result);
  };
  std::vector<std::u16string> items;
  // A missing list box or a failed message gives LB_ERR, which is -1, so the loop does not run and
  // the result is empty.
  const LRESULT count = list == nullptr ? LB_ERR : ask(LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    const LRESULT length = ask(LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
    if (length == LB_ERR) break;
    std::u16string item(static_cast<size_t>(length) + 1, u'\0');
    const LRESULT copied =
        ask(LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item.data()));
    item.resize(copied == LB_ERR ? 0 : static_cast<size_t>(copied));
    items.push_back(std::move(item));
  }
  return items;
}

bool ProgramWindow::isVisible(int index) const {
  HWND target = control(index);
  return target != nullptr && IsWindowVisible(target);
}

int ProgramWindow::focusedControl() const {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window_, nullptr), &info)) return -1;
  // The focus may sit on a child of a control (the edit part of a combo box).
  for (HWND window = info.hwndFocus; window != nullptr && window != window_;
       window = GetParent(window)) {
    // An id of 1006 gives index 6.
    if (GetParent(window) == window_) return GetDlgCtrlID(window) - kFirstControlId;
  }
  return -1;
}

std::optional<SYSTEMTIME> ProgramWindow::calendarDate(int index) const {
  return askCalendarDate(window_, control(index));
}

void ProgramWindow::press(const Key& key) {
  bringToFront();
  sendKey(key);
  settle();
}

void ProgramWindow::type(std::u16string_view text) {
  bringToFront();
  sendText(text);
  settle();
}

bool ProgramWindow::chooseMenu(std::initializer_list<std::u16string_view> captions) {
  const std::optional<UINT> id = askMenuCommand(
      window_, std::span<const std::u16string_view>(captions.begin(), captions.size()));
  if (!id) return false;
  // Posted, not sent: a command may open a modal dialog, and a sent message would hold the driver
  // until that dialog closed.
  PostMessageW(window_, WM_COMMAND, MAKEWPARAM(*id, 0), 0);
  settle();
  return true;
}

void ProgramWindow::close() {
  PostMessageW(window_, WM_CLOSE, 0, 0);
  settle();
}

// Keys go to the foreground window; one of the program's own windows (a
// dialog it opened) may rightly have it already.
void ProgramWindow::bringToFront() {
  DWORD foregroundProcess = 0;
  GetWindowThreadProcessId(GetForegroundWindow(), &foregroundProcess);
  if (foregroundProcess != GetProcessId(process_)) SetForegroundWindow(window_);
}

// Sent keys and posted messages are handled once none wait in the program's
// queue any more, or the window is gone.
void ProgramWindow::settle() const {
  // An empty answer differs from true and so ends the wait too. The result of the wait is dropped:
  // callers go on after kMessageTimeoutMs even if input is still waiting.
  waitUntil([this] { return askInputWaiting(window_) != std::optional<bool>(true); },
            kMessageTimeoutMs);
}

}  // namespace e2e
