// The new-phrase window "定型文": a title and a body, saved as the title's file
// in the current holder's phrase folder.
#pragma once

#include "app/core/application.h"
#include "ui/form.h"

namespace app::tools {

class NewPhraseForm : public ui::Form {
 public:
  NewPhraseForm(ui::Host& host, core::Application& app);

  void load() override;
  // The close box asks about a typed body as "終了" and Esc do.
  bool closeRequested() override { return mayClose(); }

  // Controls in tab order, each after its label.
  ui::Label titleLabel{*this, u"titleLabel", u"タイトル"};
  ui::TextBox titleBox{*this, u"titleBox"};
  ui::Label bodyLabel{*this, u"bodyLabel", u"本文"};
  ui::TextBox bodyBox{*this, u"bodyBox"};
  ui::Button saveButton{*this, u"saveButton", u"保存"};
  ui::Button closeButton{*this, u"closeButton", u"終了"};

  // Writes the body to the title's file, replacing a phrase of the same
  // title, and closes; a blank title, an empty body or a title no file can
  // be named by is refused with a message and the window stays.
  void save();

 private:
  // With a body typed, asks whether to save it first; true when the window
  // may close (No, or the phrase was saved), false when a save was wanted
  // and refused or failed: the window and its text stay.
  bool mayClose();
  // The phrase written; a refusal or failure shown, and false.
  bool storePhrase();
  void layout();
  core::Application& app_;
};

}  // namespace app::tools
