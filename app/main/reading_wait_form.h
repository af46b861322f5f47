// The settings window "読み上げ秒数の設定": how long the timed start waits
// before it reads, in seconds on the screen and in milliseconds in
// readtime.dat.
#pragma once

#include "app/core/application.h"
#include "ui/form.h"

namespace app::main {

class ReadingWaitForm : public ui::Form {
 public:
  ReadingWaitForm(ui::Host& host, core::Application& app);

  void load() override;

  ui::Label secondsLabel{*this, u"secondsLabel", u"読み上げ秒数"};
  ui::ComboBox secondsBox{*this, u"secondsBox"};  // "10" ... "180", or typed
  ui::Button setButton{*this, u"setButton", u"設定"};
  ui::Button cancelButton{*this, u"cancelButton", u"キャンセル"};

  // "設定": a number's whole seconds into readtime.dat; anything else is
  // refused with the window left open.
  void storeWait();

 private:
  void listKey(ui::KeyEvent& event);
  void speakText();
  core::Application& app_;
};

}  // namespace app::main
