// The Edit menu and the editing items of the File and Options menus: each
// acts on the pane that had the focus last (some also on the notices box).
#pragma once

#include <optional>
#include <string>

#include "app/core/note_files.h"
#include "app/main/main_features.h"
#include "app/main/main_window_views.h"
#include "base/char_conversions.h"
#include "ui/control.h"
#include "ui/keys.h"

namespace app::core {
class Application;
}

namespace ui {
class Form;
}

namespace app::main {

// The box of the pane that had the focus last; null when the focus has left
// the panes.
ui::TextBox* lastPaneBox(PaneView& panes);
// The same, or the notices box when it had the focus last.
ui::TextBox* lastPaneOrNotices(PaneView& panes);
// The text of the caret's line in the last focused pane or the notices box
// (empty elsewhere).
std::u16string caretLine(PaneView& panes);

class EditCommands {
 public:
  // `window` is the main window: its focus, and disabled while the external
  // editor runs.
  EditCommands(ui::Form& window, PaneView& panes, core::Application& app,
               const MainFeatures& features);

  void insertTime();
  void insertFile();
  void callPhrases();
  void convertSelection(base::CharConversion conversion);
  // Speaks the caret's line and column in the last focused pane or the
  // notices box.
  void speakLinePosition();
  void jumpToLine();
  void sendToLastPane(const ui::KeyChord& chord);
  void editExternally();

 private:
  ui::Form& window_;
  PaneView& panes_;
  core::Application& app_;
  const MainFeatures& features_;
  // The time taken last in this run, typed again when the window is closed
  // without a choice.
  std::optional<std::u16string> lastTime_;
};

}  // namespace app::main
