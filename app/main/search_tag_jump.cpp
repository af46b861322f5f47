// The tag jump: the caret's line names a file; when its extension is listed
// in kakucho.dat the file is opened (made first when the user wants it).
#include "app/main/edit_commands.h"
#include "app/main/search_commands.h"
#include "app/core/application.h"
#include "app/core/tag_jump_extensions.h"
#include "base/files.h"
#include "base/text.h"
#include "platform/shell.h"

namespace app::main {

void SearchCommands::tagJump() {
  const std::u16string name = base::trim(caretLine(panes_));
  if (name.empty()) return;
  const auto bytes = base::readBytes(app_.appFile(u"kakucho.dat"));
  if (!bytes || !core::hasListedExtension(name, core::tagJumpExtensions(base::decodeText(*bytes)))) return;
  if (!base::fileExists(name)) {
    if (host_.messageBox(u"新規にファイルを作成しますか", ui::Buttons::YesNo, ui::Icon::Question,
                         u"ファイルオープン") != ui::Answer::Yes) {
      return;
    }
    if (!base::writeText(name, u"")) {
      host_.messageBox(name + u"を作成できませんでした", ui::Buttons::Ok, ui::Icon::Error,
                       u"エラー");
      return;
    }
  }
  if (app_.on(core::Flag::UseExternalEditor) && !app_.externalEditor.empty()) {
    if (!app_.programs->start(app_.externalEditor + u" " + platform::quotedArgument(name),
                              platform::WindowShow::Minimized)) {
      app_.speech.speak(u"外部エディタを起動できませんでした");
    }
    return;
  }
  if (!app_.openInEditor(name)) app_.speech.speak(name + u"を開けませんでした");
}

}  // namespace app::main
