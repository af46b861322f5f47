// Editing a pane in the external editor through a temporary file. The pane's
// text is never lost: whatever fails, the pane gets its text back and the
// user hears why.
#include "app/main/edit_commands.h"

#include "app/core/application.h"
#include "app/kit/external_editing.h"
#include "base/files.h"
#include "platform/environment.h"
#include "ui/form.h"

namespace app::main {

void EditCommands::editExternally() {
  if (!app_.on(core::Flag::UseExternalEditor) || app_.externalEditor.empty()) return;
  const auto pane = panes_.lastPane();
  if (!pane) return;
  ui::TextBox& box = panes_.paneBox(*pane);
  const auto temp = platform::environmentVariable("TEMP");
  if (!temp || temp->empty()) {
    app_.speech.speak(u"TEMPフォルダが設定されていないため外部エディタで編集できません");
    return;
  }
  std::u16string path = *temp;
  if (path.back() != base::kPathSeparator) path += base::kPathSeparator;
  path += u"yotei.tmp";

  const std::u16string before = box.text();
  // While the editor runs the pane is empty and its note remembers the text;
  // the note is marked changed only when the text comes back different.
  const auto edited = kit::editInExternalEditor(window_, app_, path, before,
                                                kit::TemporaryFile::Removed,
                                                [&] { panes_.emptyPaneBoxKeepingNote(*pane); });
  box.setText(edited.value_or(before));
}

}  // namespace app::main
