// The main window's editing, search and tag-jump menu items.
#include "app/main/edit_commands.h"
#include "app/main/main_form.h"
#include "app/main/search_commands.h"

namespace app::main {

void MainForm::connectEditMenu() {
  // The form passes itself twice, as the window and as the view of the panes. The handlers below
  // keep references to the two objects made here, so replacing either object later requires
  // connecting the menu again.
  editCommands_ = std::make_unique<EditCommands>(*this, *this, app_, features_);
  searchCommands_ = std::make_unique<SearchCommands>(host(), *this, *this, app_);
  EditCommands& edit = *editCommands_;
  SearchCommands& find = *searchCommands_;
  using base::CharConversion;
  using ui::ctrl;
  using ui::key::letter;

  menu.insertTime.onClick = [&edit] { edit.insertTime(); };
  menu.insertFile.onClick = [&edit] { edit.insertFile(); };
  menu.callPhrase.onClick = [&edit] { edit.callPhrases(); };
  menu.newPhrase.onClick = [this] {
    // The callback is tested at the click, not while connecting, so it may be filled in
    // afterwards.
    if (features_.openNewPhrase) features_.openNewPhrase();
  };
  const std::pair<ui::MenuItem*, CharConversion> conversions[] = {
      {&menu.toFullWidth, CharConversion::ToFullWidth},
      {&menu.toHiragana, CharConversion::ToHiragana},
      {&menu.toKatakana, CharConversion::ToKatakana},
      {&menu.toHalfWidth, CharConversion::ToHalfWidth},
      {&menu.toLowerCase, CharConversion::ToLower},
      {&menu.toUpperCase, CharConversion::ToUpper},
  };
  for (const auto& [item, conversion] : conversions) {
    // Each handler copies its conversion, because the table is local and gone by the time an item
    // is clicked.
    item->onClick = [&edit, conversion = conversion] { edit.convertSelection(conversion); };
  }
  menu.readLinePosition.onClick = [&edit] { edit.speakLinePosition(); };
  menu.jumpToLine.onClick = [&edit] { edit.jumpToLine(); };
  // One handler serves the whole submenu: the chord it receives tells which keys to pass on.
  menu.edit.sendKeysTo([&edit](ui::KeyChord chord) { edit.sendToLastPane(chord); });
  menu.externalEdit.onClick = [&edit] { edit.editExternally(); };

  menu.search.onClick = [&find] { find.search(); };
  menu.searchNext.onClick = [&find] { find.next(); };
  menu.searchPrevious.onClick = [&find] { find.previous(); };
  menu.tagJump.onClick = [&find] { find.tagJump(); };
}

}  // namespace app::main
