/*
 * Turns the tree of menu items into a Win32 menu, depth first. Each visible leaf gets the next
 * command id and the same place in the commands table, so an id leads back to its item by
 * subtraction. The bar is built in a local and moved out only on success, so a failure leaves the
 * caller's bar unchanged.
 */
#include "ui/win32/menu_builder.h"

#include "ui/win32/wide_text.h"

namespace ui::win32 {
namespace {

bool hasVisibleItem(const MenuItem& parent) {
  for (const auto& item : parent.items()) {
    if (item->visible()) return true;
  }
  return false;
}

std::u16string menuText(const MenuItem& item) {
  if (item.shortcut().empty()) return item.caption();
  return item.caption() + u"\t" + item.shortcut().text();
}

UINT stateFlags(const MenuItem& item) {
  return (item.enabled() ? MF_ENABLED : MF_GRAYED) | (item.checked() ? MF_CHECKED : MF_UNCHECKED);
}

[[nodiscard]] Win32Status appendItems(HMENU menu, const MenuItem& parent, NativeMenuBar& bar) {
  for (const auto& owned : parent.items()) {
    MenuItem& item = *owned;
    if (!item.visible()) continue;
    if (item.separator()) {
      if (!AppendMenuW(menu, MF_SEPARATOR, 0, nullptr)) {
        return Win32Status::lastError("AppendMenuW");
      }
      continue;
    }
    const std::u16string text = menuText(item);
    if (!item.items().empty()) {
      UniqueMenu popup(CreatePopupMenu());
      if (!popup) return Win32Status::lastError("CreatePopupMenu");
      // The popup is filled while its own handle still owns it, so an early return destroys it.
      if (Win32Status status = appendItems(popup.get(), item, bar); !status.ok()) return status;
      if (!AppendMenuW(menu, MF_POPUP | MF_STRING | stateFlags(item),
                       reinterpret_cast<UINT_PTR>(popup.get()), wide(text))) {
        return Win32Status::lastError("AppendMenuW");
      }
      popup.release();  // the parent menu owns it now
      continue;
    }
    // The third leaf gets 20000 + 2 = 20002; separators and popups use up no id.
    const UINT id = kFirstMenuCommand + static_cast<UINT>(bar.commands.size());
    if (!AppendMenuW(menu, MF_STRING | stateFlags(item), id, wide(text))) {
      return Win32Status::lastError("AppendMenuW");
    }
    // A bare pointer: the item must outlive its entry in the table.
    bar.commands.push_back(&item);
  }
  return {};
}

}  // namespace

Win32Status buildMenuBar(const MenuItem& root, NativeMenuBar& out) {
  NativeMenuBar bar;
  if (hasVisibleItem(root)) {
    bar.menu.reset(CreateMenu());
    if (!bar.menu) return Win32Status::lastError("CreateMenu");
    if (Win32Status status = appendItems(bar.menu.get(), root, bar); !status.ok()) return status;
  }
  out = std::move(bar);
  return {};
}

}  // namespace ui::win32
