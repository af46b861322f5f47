// The model's menu tree as a native menu bar. Invisible items are left out;
// disabled and checked items carry their state; an item with a shortcut shows
// it after a tab ("保存(&S)\tF2"). Shortcut keys themselves are matched by
// Form::dispatchKey, so there is no accelerator table.
#pragma once

#include <windows.h>

#include <vector>

#include "ui/menu.h"
#include "ui/win32/handles.h"
#include "ui/win32/win32_status.h"

namespace ui::win32 {

// Menu command identifiers start here, well above the controls' identifiers.
inline constexpr UINT kFirstMenuCommand = 20000;

struct NativeMenuBar {
  UniqueMenu menu;                  // null when the bar has no visible item
  std::vector<MenuItem*> commands;  // index = command id - kFirstMenuCommand

  MenuItem* command(UINT id) const {
    if (id < kFirstMenuCommand || id - kFirstMenuCommand >= commands.size()) return nullptr;
    return commands[id - kFirstMenuCommand];
  }
};

[[nodiscard]] Win32Status buildMenuBar(const MenuItem& root, NativeMenuBar& out);

}  // namespace ui::win32
