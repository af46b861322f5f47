// The Edit menu and the editing items of the File and Options menus: each
// acts on the pane that had the focus last (some also on the notices box).
#pragma once

#include <optional>
#include <string>

#include "app/core/note_files.h"
#include "base/char_conversions.h"
#include "ui/control.h"
#include "ui/keys.h"

namespace app::core {
class Application;
}

namespace app::main {

class MainForm;

class EditCommands {
 public:
  EditCommands(MainForm& form, core::Application& app);

  // The text of the caret's line in the last focused pane or the notices
  // box (empty elsewhere); speaks the caret's line and column on request.
  std::u16string caretLine(bool speakPosition);

  void insertTime();
  void insertFile();
  void callPhrases();
  void convertSelection(base::CharConversion conversion);
  void speakLinePosition() { caretLine(true); }
  void jumpToLine();
  void sendToLastPane(const ui::KeyChord& chord);
  void editExternally();

 private:
  ui::TextBox* lastPaneBox();
  ui::TextBox* lastPaneOrNotices();

  MainForm& form_;
  core::Application& app_;
  // The time taken last in this run, typed again when the window is closed
  // without a choice.
  std::optional<std::u16string> lastTime_;
};

}  // namespace app::main
