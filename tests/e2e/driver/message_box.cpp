/*
 * Finds the visible dialog of a given process by enumerating the top-level windows, reads its
 * title and text, and answers it with a real Enter key. Waiting is done by polling that search
 * until a box turns up or the time runs out.
 */
#include "message_box.h"

#include <windows.h>

#include "check.h"
#include "keyboard.h"

namespace e2e {
namespace {

std::u16string windowText(HWND window) {
  // One unit more than the text for the terminating null; the resize then cuts the string to the
  // length really copied.
  std::u16string text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, u'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(window, reinterpret_cast<wchar_t*>(text.data()),
                                                 static_cast<int>(text.size()))));
  return text;
}

bool hasClass(HWND window, const wchar_t* name) {
  wchar_t className[64] = {};
  GetClassNameW(window, className, 64);
  // Window class names ignore case, so the comparison does too.
  return lstrcmpiW(className, name) == 0;
}

struct Search {
  DWORD processId;
  HWND found = nullptr;
};

// TRUE goes on with the next window and FALSE ends the enumeration, so the first match is the one
// kept.
BOOL CALLBACK matchBox(HWND window, LPARAM context) {
  auto& search = *reinterpret_cast<Search*>(context);
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  if (processId != search.processId || !IsWindowVisible(window) || !hasClass(window, L"#32770")) {
    return TRUE;
  }
  search.found = window;
  return FALSE;
}

// The box's text is its longest static text (the icon is a static without).
BOOL CALLBACK longestStatic(HWND child, LPARAM context) {
  auto& text = *reinterpret_cast<std::u16string*>(context);
  if (hasClass(child, L"Static")) {
    std::u16string candidate = windowText(child);
    if (candidate.size() > text.size()) text = std::move(candidate);
  }
  return TRUE;
}

}  // namespace

HWND findDialogBox(const Process& process) {
  Search search{process.id()};
  EnumWindows(matchBox, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::optional<ShownMessageBox> answerMessageBox(const Process& process, DWORD timeoutMs) {
  HWND box = nullptr;
  // The condition stores the handle as it polls, so box is set once the wait succeeds.
  if (!waitUntil([&] { return (box = findDialogBox(process)) != nullptr; }, timeoutMs)) {
    return std::nullopt;
  }
  ShownMessageBox shown{windowText(box), {}};
  EnumChildWindows(box, longestStatic, reinterpret_cast<LPARAM>(&shown.text));
  // The key goes to the foreground window, so the box has to be in front first.
  SetForegroundWindow(box);
  sendKey({VK_RETURN});
  // Waiting for the box to go keeps a following search from finding the same one again.
  waitUntil([&] { return IsWindow(box) == FALSE || !IsWindowVisible(box); });
  return shown;
}

// A true result takes the full timeout, while a box that appears ends the wait at once.
bool showsNoMessageBox(const Process& process, DWORD timeoutMs) {
  return !waitUntil([&] { return findDialogBox(process) != nullptr; }, timeoutMs);
}

std::string describe(const std::optional<ShownMessageBox>& box) {
  if (!box) return "(no message box)";
  return utf8(box->title) + ": " + utf8(box->text);
}

}  // namespace e2e
