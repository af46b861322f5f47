// Editing a pane in the external editor through a temporary file. The pane's
// text is never lost: whatever fails, the pane gets its text back and the
// user hears why.
#include "app/core/edit_commands.h"
#include "app/core/edit_commands_text.h"
#include "app/core/main_form.h"
#include "base/files.h"
#include "base/text.h"
#include "platform/environment.h"

namespace app::core {

void EditCommands::editExternally() {
  if (!app_.on(Flag::UseExternalEditor) || app_.externalEditor.empty()) return;
  ui::TextBox* box = lastPaneBox();
  if (box == nullptr) return;
  const auto temp = platform::environmentVariable("TEMP");
  if (!temp || temp->empty()) {
    app_.speech.speak(u"TEMPフォルダが設定されていないため外部エディタで編集できません");
    return;
  }
  std::u16string path = *temp;
  if (path.back() != base::kPathSeparator) path += base::kPathSeparator;
  path += u"yotei.tmp";

  const std::u16string before = box->text();
  if (!base::writeText(path, before + std::u16string(base::kCrLf))) {
    app_.speech.speak(path + u"に書き込めないため外部エディタで編集できません");
    return;
  }
  box->setText(u"");
  const bool ran =
      app_.programs->runAndWait(app_.externalEditor + u" " + platform::quotedArgument(path),
                                platform::WindowShow::Normal, [this] { form_.host().doEvents(); });
  const auto lines = ran ? base::readLines(path) : std::nullopt;
  (void)base::removeFile(path);
  if (!ran || !lines) {
    box->setText(before);
    app_.speech.speak(ran ? u"編集したファイルが読めないため元のテキストに戻しました"
                          : u"外部エディタを起動できませんでした");
    return;
  }
  // The pane's change handler marks the note changed when the text differs.
  box->setText(eachLineWithCrLf(*lines));
}

}  // namespace app::core
