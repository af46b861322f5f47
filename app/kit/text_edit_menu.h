// The Edit menu of a window built around one text box: select all, then
// undo, cut, copy and paste sent to the focused control as the standard keys.
#pragma once

#include "ui/control.h"
#include "ui/menu.h"

namespace app::kit {

// Adds "全て選択(&a)" (Ctrl+A), "元に戻す(&U)", a separator, "切り取り(&X)",
// "ｺﾋﾟｰ(&C)" and "貼り付け(&P)" to `editMenu`, acting on `box`.
void addTextEditItems(ui::MenuItem& editMenu, ui::TextBox& box);

}  // namespace app::kit
