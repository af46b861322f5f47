#include "app/kit/text_edit_menu.h"

#include "ui/form.h"

namespace app::kit {

void addTextEditItems(ui::MenuItem& editMenu, ui::TextBox& box) {
  using ui::ctrl;
  namespace key = ui::key;
  editMenu.add(u"mnuselectall", u"全て選択(&a)", ctrl(key::letter('A'))).onClick = [&box] {
    box.setSelection(0, box.text().size());
  };
  auto sendKey = [&box](char letter) {
    return [&box, letter] { box.form().host().sendKeys(ctrl(key::letter(letter))); };
  };
  editMenu.add(u"mnuundo", u"元に戻す(&U)").onClick = sendKey('Z');
  editMenu.addSeparator();
  editMenu.add(u"mnucut", u"切り取り(&X)").onClick = sendKey('X');
  editMenu.add(u"mnucopy", u"ｺﾋﾟｰ(&C)").onClick = sendKey('C');
  editMenu.add(u"mnupaste", u"貼り付け(&P)").onClick = sendKey('V');
}

}  // namespace app::kit
