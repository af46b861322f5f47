/*
 * Drives the anniversary window: text from the four boxes is checked, turned into a record and
 * handed to the table, and the list is then brought up to date. The list has one line per record
 * in table order, so a selected line number doubles as a record index. editing_ decides whether a
 * save replaces or adds: editSelected sets it, a deletion adjusts it, and a finished save or
 * Escape clears it. When the table reports a failure, the method returns before it touches the
 * boxes, the list or editing_.
 */
#include "app/reminders/anniversary_form.h"

#include <algorithm>

#include "app/kit/settings_messages.h"

namespace app::reminders {

namespace {

namespace key = ui::key;

// Room for a date such as 19800507; a weekday rule such as *05-2-1 takes seven.
constexpr size_t kDateBoxLength = 8;
// In both lists entry 0 is empty and has to stay first, because load and emptyBoxes select index 0
// to mean no choice.
constexpr const char16_t* kHonorifics[] = {u"", u"さん", u"君", u"ちゃん", u"様"};
constexpr const char16_t* kComments[] = {u"", u"歳のお誕生日です", u"回目のお誕生日です",
                                         u"回目の結婚記念日です"};

}  // namespace

// Members are initialised in the order the struct declares them, so fileMenu must stay declared
// first: the others are added to it.
AnniversaryForm::Menu::Menu(ui::MenuItem& bar)
    : fileMenu(bar.add(u"fileMenu", u"ファイル(&F)")),
      save(fileMenu.add(u"save", u"記念日設定の保存(&S)", ui::plain(key::function(4)))),
      edit(fileMenu.add(u"edit", u"記念日設定リストの編集(&e)", ui::ctrl(key::letter('E')))),
      remove(fileMenu.add(u"remove", u"記念日設定リストの削除(&D)", ui::ctrl(key::letter('D')))),
      back(fileMenu.add(u"back", u"予定表に戻る(&X)")) {}

AnniversaryForm::AnniversaryForm(ui::Host& host, core::Application& app, AnniversaryTable& table)
    : ui::Form(host, u"AnniversaryForm", u"お誕生日設定"), app_(app), table_(table) {
  layout();
  connectEvents();
}

void AnniversaryForm::layout() {
  width = 420;
  height = 330;
  nameLabel.setBounds(8, 8, 200, 16);
  nameBox.setBounds(8, 26, 200, 24);
  honorificLabel.setBounds(216, 8, 196, 16);
  honorificBox.setBounds(216, 26, 196, 24);
  dateLabel.setBounds(8, 58, 200, 16);
  dateBox.setBounds(8, 76, 200, 24);
  commentLabel.setBounds(216, 58, 196, 16);
  commentBox.setBounds(216, 76, 196, 24);
  listLabel.setBounds(8, 110, 404, 16);
  anniversaryList.setBounds(8, 128, 404, 194);
}

void AnniversaryForm::connectEvents() {
  // The control's text is read when focus arrives, not when the handler is set. The label is kept
  // as a bare pointer, so it must be a literal or live as long as the form.
  auto speakOnFocus = [this](ui::Control& control, const char16_t* label) {
    control.onGotFocus = [this, &control, label] {
      app_.speech.speak(std::u16string(label) + u"\r\n" + control.text());
    };
  };
  speakOnFocus(nameBox, u"名前");
  speakOnFocus(dateBox, u"記念日の日付");
  speakOnFocus(honorificBox, u"敬称の入力または選択");
  speakOnFocus(commentBox, u"コメントの入力または選択");
  anniversaryList.onGotFocus = [this] {
    app_.speech.speak(u"記念日登録リスト\r\n" + anniversaryList.selectedItem());
  };

  dateBox.setMaxLength(kDateBoxLength);
  for (ui::Control* control :
       {static_cast<ui::Control*>(&nameBox), static_cast<ui::Control*>(&honorificBox),
        static_cast<ui::Control*>(&dateBox), static_cast<ui::Control*>(&commentBox)}) {
    control->onKeyDown = [this](ui::KeyEvent& e) {
      if (e.keyCode != key::kEscape) return;
      e.handled = true;
      clearEditing();
    };
  }
  anniversaryList.onKeyDown = [this](ui::KeyEvent& e) {
    if (e.keyCode == key::kEscape) {
      e.handled = true;
      clearEditing();
    } else if (e.keyCode == key::kReturn) {
      e.handled = true;
      editSelected();
    }
  };

  menu.save.onClick = [this] { save(); };
  menu.edit.onClick = [this] { editSelected(); };
  menu.remove.onClick = [this] { removeSelected(); };
  menu.back.onClick = [this] { close(); };
}

// Reads the table only when an earlier read has not succeeded; the list is filled either way.
void AnniversaryForm::load() {
  for (const char16_t* item : kHonorifics) honorificBox.addItem(item);
  for (const char16_t* item : kComments) commentBox.addItem(item);
  honorificBox.setSelectedIndex(0);
  commentBox.setSelectedIndex(0);
  // A list that could not be read is said so, not shown as empty.
  if (!table_.wasRead() && !table_.read()) kit::reportNotRead(host(), table_.filePath());
  fillList();
}

void AnniversaryForm::closing() {
  if (onClosing) onClosing();
}

void AnniversaryForm::refuse(const std::u16string& text) {
  host().messageBox(text, ui::Buttons::Ok, ui::Icon::None, u"");
}

void AnniversaryForm::emptyBoxes() {
  nameBox.setText(u"");
  dateBox.setText(u"");
  for (ui::ComboBox* box : {&honorificBox, &commentBox}) {
    box->setText(u"");
    box->setSelectedIndex(0);  // the empty entry
  }
}

void AnniversaryForm::fillList() {
  const int selected = anniversaryList.selectedIndex();
  anniversaryList.clear();
  for (const AnniversaryRecord& record : table_.records()) {
    anniversaryList.addItem(anniversaryListEntry(record));
  }
  anniversaryList.setSelectedIndex(
      std::min(selected, static_cast<int>(table_.records().size()) - 1));
}

void AnniversaryForm::save() {
  const std::u16string typedDate = dateBox.text();
  // Only the shape is tested here: 19800230 passes, a missing name is reported next, and only then
  // does anniversaryDateField refuse the date.
  if (!hasAnniversaryDateShape(typedDate)) return refuse(u"日付が不正です");
  if (nameBox.text().empty()) return refuse(u"名前が入力されていません");
  auto date = anniversaryDateField(typedDate);
  if (!date) return refuse(u"日付が不正です");
  const AnniversaryRecord record =
      typedAnniversary(nameBox.text(), honorificBox.text(), std::move(*date), commentBox.text());
  const auto result = editing_ ? table_.replace(*editing_, record) : table_.add(record);
  if (result == AnniversaryTable::Result::Full) {
    return refuse(u"記念日は100件までしか登録できません");
  }
  if (result == AnniversaryTable::Result::NotRead)
    return kit::reportNotRead(host(), table_.filePath());
  if (result == AnniversaryTable::Result::NotSaved) {
    host().messageBox(table_.filePath() + u"に保存できませんでした", ui::Buttons::Ok,
                      ui::Icon::Error, u"エラー");
    return;
  }
  // A replacement refills the list and keeps the selected line; a new record just goes to the end.
  if (editing_) {
    fillList();
  } else {
    anniversaryList.addItem(anniversaryListEntry(record));
  }
  app_.speech.speak(u"登録しました");
  emptyBoxes();
  nameBox.focus();
  editing_.reset();
}

// Overwrites whatever is in the boxes; with no line selected it only moves the focus.
void AnniversaryForm::editSelected() {
  const int selected = anniversaryList.selectedIndex();
  if (!table_.records().empty() && selected >= 0) {
    const AnniversaryRecord& record = table_.records()[static_cast<size_t>(selected)];
    editing_ = static_cast<size_t>(selected);
    nameBox.setText(record.name);
    honorificBox.setText(record.honorific);
    // A stored 1980/05/07 goes in as 19800507, since ten characters would not fit the box.
    dateBox.setText(anniversaryDateForEditing(record.date));
    commentBox.setText(record.comment);
  }
  nameBox.focus();
}

void AnniversaryForm::removeSelected() {
  const int selected = anniversaryList.selectedIndex();
  if (table_.records().empty() || selected < 0) return;
  const auto index = static_cast<size_t>(selected);
  if (table_.remove(index) != AnniversaryTable::Result::Done) {
    host().messageBox(table_.filePath() + u"を書き換えられませんでした", ui::Buttons::Ok,
                      ui::Icon::Error, u"エラー");
    return;
  }
  fillList();  // the entry now on the deleted one's line, or the last one, is selected
  // The record being edited keeps its place in the changed list.
  if (editing_ && *editing_ == index) {
    // The boxes keep their text, and the next save adds it as a new record.
    editing_.reset();
  } else if (editing_ && *editing_ > index) {
    // With record 2 being edited, deleting record 0 moves it to index 1.
    --*editing_;
  }
  if (table_.records().empty()) app_.speech.speak(u"記念日リストを削除しました");
}

void AnniversaryForm::clearEditing() {
  const bool anyText = !nameBox.text().empty() || !honorificBox.text().empty() ||
                       !dateBox.text().empty() || !commentBox.text().empty();
  // An edit whose boxes were emptied by hand still has to be ended.
  if (!anyText && !editing_) return;
  editing_.reset();
  emptyBoxes();
  app_.speech.speak(u"編集クリア");
}

}  // namespace app::reminders
