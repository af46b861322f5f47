// The anniversary window "お誕生日設定" (Shift+F3): the list of birthdays and
// other yearly days, a record typed into the four boxes and saved with F4,
// edited (Ctrl+E, or Enter in the list) or deleted (Ctrl+D). Every change is
// written to birthday.dat at once.
#pragma once

#include <functional>
#include <optional>

#include "app/core/application.h"
#include "app/reminders/anniversary_table.h"
#include "ui/form.h"

namespace app::reminders {

class AnniversaryForm : public ui::Form {
 public:
  AnniversaryForm(ui::Host& host, core::Application& app, AnniversaryTable& table);

  void load() override;
  void closing() override;

  // Controls in tab order, each after its label.
  ui::Label nameLabel{*this, u"nameLabel", u"名前"};
  ui::TextBox nameBox{*this, u"nameBox"};
  ui::Label honorificLabel{*this, u"honorificLabel", u"敬称"};
  ui::ComboBox honorificBox{*this, u"honorificBox"};
  ui::Label dateLabel{*this, u"dateLabel", u"記念日の日付"};
  ui::TextBox dateBox{*this, u"dateBox"};  // at most 8 characters
  ui::Label commentLabel{*this, u"commentLabel", u"こめんと"};
  ui::ComboBox commentBox{*this, u"commentBox"};
  ui::Label listLabel{*this, u"listLabel", u"記念日登録リスト"};
  ui::ListBox anniversaryList{*this, u"anniversaryList"};

  struct Menu {
    explicit Menu(ui::MenuItem& bar);
    ui::MenuItem& fileMenu;
    ui::MenuItem& save;    // F4
    ui::MenuItem& edit;    // Ctrl+E
    ui::MenuItem& remove;  // Ctrl+D
    ui::MenuItem& back;
  };
  Menu menu{menuBar()};

  // Saves the typed record: a new one, or in place of the one being edited.
  void save();
  // Copies the selected record into the boxes for editing.
  void editSelected();
  // Deletes the selected record.
  void removeSelected();
  // Escape: ends editing and empties the boxes when there is anything to clear.
  void clearEditing();

  // Run when the window closes (the main window brings its notices box up
  // to date).
  std::function<void()> onClosing;

 private:
  void layout();
  void connectEvents();
  void emptyBoxes();
  // The list from the table, keeping the selected line where it can.
  void fillList();
  void refuse(const std::u16string& text);

  core::Application& app_;
  AnniversaryTable& table_;
  // The record being edited, from Ctrl+E until it is saved or cleared.
  std::optional<size_t> editing_;
};

}  // namespace app::reminders
