// The settings window "起動時間の設定" (Shift+F6): the hour from which the
// timed start reads today's schedule, kept in time.dat.
#pragma once

#include "app/core/application.h"
#include "ui/form.h"

namespace app::main {

class StartHourForm : public ui::Form {
 public:
  StartHourForm(ui::Host& host, core::Application& app);

  void load() override;

  ui::Label hourLabel{*this, u"hourLabel", u"起動時間"};
  ui::ListBox hourList{*this, u"hourList"};  // "0時" ... "23時"
  ui::Button setButton{*this, u"setButton", u"設定"};
  ui::Button cancelButton{*this, u"cancelButton", u"キャンセル"};

  // "設定" (also Enter in the list): time.dat holds the chosen hour.
  void storeHour();

 private:
  core::Application& app_;
};

}  // namespace app::main
