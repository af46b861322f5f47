/*
 * Reads the file picked in the dialog as lines and puts them in place of the box's selection.
 */
#include "app/main/file_insertion.h"

#include "app/kit/text_lines.h"
#include "base/files.h"

namespace app::main {

void insertChosenFile(ui::Host& host, ui::TextBox& box, const ui::FileDialogOptions& options) {
  const auto path = host.openFileDialog(options);
  if (!path || path->empty()) return;
  // Missing and unreadable files both give nullopt and share one message.
  const auto lines = base::fileExists(*path) ? base::readLines(*path) : std::nullopt;
  if (!lines) {
    host.messageBox(u"指定された" + *path + u"のファイルは見つかりません", ui::Buttons::Ok,
                    ui::Icon::Error, u"エラー");
    return;
  }
  box.replaceSelection(kit::eachLineWithCrLf(*lines));
}

}  // namespace app::main
