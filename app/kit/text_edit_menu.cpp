/*
 * Builds the Edit menu and turns its items into key strokes, so the control that receives the keys
 * does the editing. addTextEditMenu gives the items no handlers; a window calls one of the
 * struct's methods for that afterwards, and a later call replaces the handlers of an earlier one.
 */
#include "app/kit/text_edit_menu.h"

#include "ui/form.h"

namespace app::kit {

void TextEditMenu::sendKeysTo(const std::function<void(ui::KeyChord)>& send) {
  const std::pair<ui::MenuItem*, char> keys[] = {
      {&undo, 'Z'}, {&cut, 'X'}, {&copy, 'C'}, {&paste, 'V'}};
  for (const auto& [item, letter] : keys) {
    // `send` is copied into each handler, so the caller may pass a temporary, as both methods
    // below do.
    item->onClick = [send, chord = ui::ctrl(ui::key::letter(letter))] { send(chord); };
  }
}

void TextEditMenu::sendKeysInto(ui::TextBox& box) {
  sendKeysTo([&box](ui::KeyChord chord) {
    box.focus();
    box.form().host().sendKeys(chord);
  });
}

void TextEditMenu::workOn(ui::TextBox& box) {
  if (selectAll != nullptr) {
    // The box is held by reference and must still exist whenever the item is clicked.
    selectAll->onClick = [&box] { box.setSelection(0, box.text().size()); };
  }
  sendKeysTo([&box](ui::KeyChord chord) { box.form().host().sendKeys(chord); });
}

TextEditMenu addTextEditMenu(ui::MenuItem& bar, EditMenuLayout layout) {
  ui::MenuItem& menu = bar.add(u"editMenu", u"編集(&E)");
  ui::MenuItem* selectAll = nullptr;
  if (layout != EditMenuLayout::WithoutSelectAll) {
    selectAll = &menu.add(u"selectAll", u"全て選択(&a)", ui::ctrl(ui::key::letter('A')));
  }
  if (layout == EditMenuLayout::SeparatorAfterSelectAll) menu.addSeparator();
  ui::MenuItem& undo = menu.add(u"undo", u"元に戻す(&U)");
  if (layout != EditMenuLayout::SeparatorAfterSelectAll) menu.addSeparator();
  ui::MenuItem& cut = menu.add(u"cut", u"切り取り(&X)");
  ui::MenuItem& copy = menu.add(u"copy", u"ｺﾋﾟｰ(&C)");
  ui::MenuItem& paste = menu.add(u"paste", u"貼り付け(&P)");
  // The order must match the struct's members: the last four share a type, so a swap would still
  // compile.
  return {menu, selectAll, undo, cut, copy, paste};
}

}  // namespace app::kit
