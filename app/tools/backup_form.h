// The backup window "バックアップ": copies the program's folder, with every
// schedule book and setting, into another folder or drive through a batch
// file running xcopy, or copies such a copy back; the copy log is shown
// afterwards.
#pragma once

#include <string>

#include "app/core/application.h"
#include "ui/form.h"

namespace app::tools {

class BackupForm : public ui::Form {
 public:
  BackupForm(ui::Host& host, core::Application& app);

  void load() override;

  ui::Label folderLabel{*this, u"folderLabel", u"送り先"};
  ui::TextBox folderBox{*this, u"folderBox"};
  ui::CheckBox copyBackBox{*this, u"copyBackBox", u"送り元に切り替える"};
  ui::Label dateLabel{*this, u"dateLabel", u"日付"};
  ui::TextBox dateBox{*this, u"dateBox"};
  ui::CheckBox omitDateBox{*this, u"omitDateBox", u"日付の指定を省略する"};
  ui::Button runButton{*this, u"runButton", u"実行"};
  ui::Button cancelButton{*this, u"cancelButton", u"キャンセル"};

  void run();
  // A copy back has started: the whole program ends now, so that the copy
  // can replace its files.
  bool programToEnd() const { return programToEnd_; }

 private:
  void layout();
  // The checks before anything is written; the folder without its trailing
  // separator, or nothing after a message.
  std::optional<std::u16string> checkedFolder();
  void refuse(const std::u16string& text);
  std::u16string temporaryFile(std::u16string_view name) const;

  core::Application& app_;
  bool programToEnd_ = false;
};

}  // namespace app::tools
