// Questions answered inside the program under test by the probe library
// (see probe.h). The program's window thread must be handling messages.
#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <string_view>

namespace e2e {

// The command id of the menu item reached through `captions` in the menu bar
// of `window`, or nothing when there is no such item.
std::optional<UINT> askMenuCommand(HWND window, std::span<const std::u16string_view> captions);

// The date selected in the month calendar `calendar`, a child of `window`.
std::optional<SYSTEMTIME> askCalendarDate(HWND window, HWND calendar);

// Whether keys, mouse input or posted messages still wait in the queue of the
// thread of `window`; nothing when the window does not answer.
std::optional<bool> askInputWaiting(HWND window);

}  // namespace e2e
