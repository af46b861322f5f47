/*
 * Finds a menu command by walking down from the menu bar, one caption per level, and returns the
 * id of the item at the end. Captions must match exactly, including the & of the access key, but
 * without the shortcut text.
 */
#include "menu.h"

#include <string>

namespace e2e {
namespace {

struct Item {
  std::u16string caption;
  UINT id = 0;
  HMENU submenu = nullptr;
};

std::optional<Item> itemAt(HMENU menu, int position) {
  wchar_t caption[256] = {};
  MENUITEMINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_STRING | MIIM_ID | MIIM_SUBMENU;
  info.dwTypeData = caption;
  // One less than the zeroed buffer's size, so the caption ends in a null.
  info.cch = 255;
  if (!GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info)) return std::nullopt;
  // The shortcut text follows a tab; the caption is what comes before it.
  std::u16string text(reinterpret_cast<const char16_t*>(caption));
  // "Open\tCtrl+O" gives "Open"; without a tab, find returns npos and substr keeps the whole text.
  return Item{text.substr(0, text.find(u'\t')), info.wID, info.hSubMenu};
}

}  // namespace

std::optional<UINT> menuCommandId(HMENU menuBar, std::span<const std::u16string_view> captions) {
  HMENU menu = menuBar;
  std::optional<Item> found;
  for (std::u16string_view caption : captions) {
    // The item before has no submenu, yet more captions follow.
    if (menu == nullptr) return std::nullopt;
    found.reset();
    const int count = GetMenuItemCount(menu);
    for (int position = 0; position < count && !found; ++position) {
      std::optional<Item> item = itemAt(menu, position);
      if (item && item->caption == caption) found = item;
    }
    if (!found) return std::nullopt;
    menu = found->submenu;
  }
  // An empty path finds nothing, and an item that opens a submenu is no command.
  if (!found || found->submenu != nullptr) return std::nullopt;
  return found->id;
}

}  // namespace e2e
