// The Edit menu "編集(&E)" every text window has: select all, then undo, cut,
// copy and paste, which send the standard keys to a text box.
#pragma once

#include <functional>

#include "ui/control.h"
#include "ui/menu.h"

namespace app::kit {

// Where a window's Edit menu puts its items.
enum class EditMenuLayout {
  Standard,  // 全て選択, 元に戻す, -, 切り取り, ｺﾋﾟｰ, 貼り付け
  SeparatorAfterSelectAll,  // 全て選択, -, 元に戻す, 切り取り, ｺﾋﾟｰ, 貼り付け
  WithoutSelectAll,         // 元に戻す, -, 切り取り, ｺﾋﾟｰ, 貼り付け
};

// The Edit menu's items, held by the window; more items may follow them.
struct TextEditMenu {
  ui::MenuItem& menu;       // "編集(&E)"
  ui::MenuItem* selectAll;  // "全て選択(&a)" (Ctrl+A); nullptr without one
  ui::MenuItem& undo;       // "元に戻す(&U)"
  ui::MenuItem& cut;        // "切り取り(&X)"
  ui::MenuItem& copy;       // "ｺﾋﾟｰ(&C)"
  ui::MenuItem& paste;      // "貼り付け(&P)"

  // Undo, cut, copy and paste hand their standard key (Ctrl+Z, Ctrl+X,
  // Ctrl+C, Ctrl+V) to `send`.
  void sendKeysTo(const std::function<void(ui::KeyChord)>& send);
  // The same with the focus first put on `box`.
  void sendKeysInto(ui::TextBox& box);
  // For a window built around one text box: select all selects the whole of
  // `box`; the edit keys go to the focused control.
  void workOn(ui::TextBox& box);
};

// Adds "編集(&E)" and its items to the menu bar `bar`.
TextEditMenu addTextEditMenu(ui::MenuItem& bar, EditMenuLayout layout = EditMenuLayout::Standard);

}  // namespace app::kit
