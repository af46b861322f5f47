// The phrase list window "定型文": the current holder's phrases by title; the
// selected one's body is shown and can be edited and saved, deleted, or
// inserted into the main window's note pane that had the focus last.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/core/application.h"
#include "app/main/main_window_views.h"
#include "ui/form.h"

namespace app::tools {

class PhraseListForm : public ui::Form {
 public:
  PhraseListForm(ui::Host& host, core::Application& app, main::PaneView& main);

  // Lists the phrase folder (made when missing); says so when it is empty.
  void load() override;

  // Controls in tab order, each after its label.
  ui::Label listLabel{*this, u"listLabel", u"定型文選択"};
  ui::ListBox titleList{*this, u"titleList"};
  ui::Label bodyLabel{*this, u"bodyLabel", u"本文"};
  ui::TextBox bodyBox{*this, u"bodyBox"};
  ui::Button saveEditButton{*this, u"saveEditButton", u"編集保存"};
  ui::Button deleteButton{*this, u"deleteButton", u"削除"};
  ui::Button insertButton{*this, u"insertButton", u"挿入"};
  ui::Button cancelButton{*this, u"cancelButton", u"キャンセル"};

  // Each acts on the selected phrase, or, with no title selected, on the
  // first one, whose body is then shown.
  // "編集保存": the body box's text becomes the phrase's file.
  void saveEdits();
  // "削除": after a question, the file and its title go.
  void deletePhrase();
  // "挿入": the phrase as stored goes to the caret of the main window's pane
  // that had the focus last, and the window closes; with no such pane
  // nothing happens.
  void insertPhrase();

 private:
  void layout();
  void showBody(size_t index);
  // The file of the phrase the buttons act on; nothing when there is none.
  std::optional<std::u16string> actedOnFile() const;

  core::Application& app_;
  main::PaneView& main_;
  std::u16string folder_;
  // Parallel to titleList's items: entry k's file name.
  std::vector<std::u16string> fileNames_;
};

}  // namespace app::tools
