// Editing a pane in the external editor through a temporary file. The pane's
// text is never lost: whatever fails, the pane gets its text back and the
// user hears why.
#include "app/main/edit_commands.h"
#include "app/core/application.h"
#include "app/kit/text_lines.h"
#include "base/files.h"
#include "base/text.h"
#include "platform/environment.h"
#include "platform/shell.h"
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
  const std::string written = base::encodeText(base::withFinalLineEnd(before));
  if (!base::replaceFile(path, written)) {
    app_.speech.speak(path + u"に書き込めないため外部エディタで編集できません");
    return;
  }
  // The note remembers the text; what comes back is compared with it.
  panes_.emptyPaneBoxKeepingNote(*pane);
  const auto editor = app_.programs->startWatched(
      app_.externalEditor + u" " + platform::quotedArgument(path), platform::WindowShow::Normal);
  if (editor == nullptr) {
    (void)base::removeFile(path);
    box.setText(before);
    app_.speech.speak(u"外部エディタを起動できませんでした");
    return;
  }
  // The window stays disabled until the editor has ended, its messages
  // flowing meanwhile.
  window_.host().setFormEnabled(window_, false);
  const bool ended = window_.host().waitUntil([&] { return editor->finished(); });
  window_.host().setFormEnabled(window_, true);
  if (!ended) {
    // The program is being ended: the editor keeps its file, the pane its text.
    box.setText(before);
    return;
  }
  const auto edited = base::readBytes(path);
  (void)base::removeFile(path);
  if (!edited) {
    box.setText(before);
    app_.speech.speak(u"編集したファイルが読めないため元のテキストに戻しました");
    return;
  }
  // The note is marked changed only when this differs from what it
  // remembers; a file left as it was gives the text back exactly.
  box.setText(*edited == written ? before
                                 : kit::eachLineWithCrLf(base::splitLines(base::decodeText(*edited))));
}

}  // namespace app::main
