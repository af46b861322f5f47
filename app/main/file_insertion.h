// "ファイルの挿入": a text file chosen in the open-file dialog, put into a text
// box at its caret.
#pragma once

#include "ui/control.h"
#include "ui/host.h"

namespace app::main {

// Shows the open-file dialog; the chosen file's lines, each followed by CR
// LF, replace the box's selection. A file that is missing or cannot be read
// is reported ("指定された…のファイルは見つかりません") and the box is left as
// it was; a cancelled dialog does nothing.
void insertChosenFile(ui::Host& host, ui::TextBox& box, const ui::FileDialogOptions& options = {});

}  // namespace app::main
