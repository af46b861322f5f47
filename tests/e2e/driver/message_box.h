// Message boxes a program under test shows, read and answered from outside
// like a user does: the box is found among the program's top-level windows,
// its title and text read, and Enter pressed on it.
#pragma once

#include <optional>
#include <string>

#include "child_process.h"

namespace e2e {

struct ShownMessageBox {
  std::u16string title;
  std::u16string text;
};

// The visible dialog box (class "#32770": a message box or a common dialog)
// of `process`, or null.
HWND findDialogBox(const Process& process);

// Waits for a message box of `process`, reads it and closes it with Enter;
// nothing when none showed in time.
std::optional<ShownMessageBox> answerMessageBox(const Process& process,
                                                DWORD timeoutMs = kDefaultWaitMs);

// True when `process` shows no message box within `timeoutMs`.
bool showsNoMessageBox(const Process& process, DWORD timeoutMs);

// "title: text" in UTF-8, for check messages.
std::string describe(const std::optional<ShownMessageBox>& box);

}  // namespace e2e
