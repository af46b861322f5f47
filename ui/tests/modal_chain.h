// Windows that open one another modally, for the tests of modal windows at
// any depth in both hosts: each has two boxes, a cancel button that closes
// it and a timer that counts its ticks, and logs the focus its boxes hear.
#pragma once

#include <string>

#include "ui/form.h"

namespace ui::tests {

class ChainForm : public Form {
 public:
  ChainForm(Host& host, std::u16string name) : Form(host, name, name) {
    width = 300;
    height = 120;
    first.setBounds(10, 10, 200, 24);
    first.onGotFocus = [this] { log += u"first;"; };
    second.setBounds(10, 40, 200, 24);
    second.onGotFocus = [this] { log += u"second;"; };
    closeButton.setBounds(10, 80, 100, 28);
    closeButton.isCancel = true;
    closeButton.onClick = [this] { close(); };
    ticker.setInterval(50);
    ticker.onTick = [this] { ++ticks; };
  }
  void load() override { ticker.setEnabled(true); }
  void closing() override {
    if (closingLog != nullptr) *closingLog += name() + u";";
  }

  TextBox first{*this, u"first"};
  TextBox second{*this, u"second"};
  Button closeButton{*this, u"close", u"閉じる"};
  Timer ticker{*this, u"ticker"};
  std::u16string log;
  int ticks = 0;
  std::u16string* closingLog = nullptr;  // where closing() writes the form's name
};

}  // namespace ui::tests
