// The search results window "検索": the numbered hits, an editing box for the
// chosen hit's note file, and "決定" to move the calendar to the hit.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/core/application.h"
#include "app/core/search_hits.h"
#include "app/kit/text_edit_menu.h"
#include "ui/form.h"

namespace app::main {

class SearchResultsForm : public ui::Form {
 public:
  // `hits` is the shared hit list: deleting a hit removes it there too.
  SearchResultsForm(ui::Host& host, core::Application& app, std::vector<core::SearchHit>& hits,
                    std::u16string searchText);

  ui::ListBox hitList{*this, u"hitList"};
  ui::TextBox editBox{*this, u"editBox"};
  ui::Button decideButton{*this, u"decideButton", u"決定"};

  struct Menu {
    explicit Menu(ui::MenuItem& bar);
    ui::MenuItem& fileMenu;
    ui::MenuItem& save;
    ui::MenuItem& remove;
    ui::MenuItem& back;
    kit::TextEditMenu edit;
    ui::MenuItem& readMenu;
    ui::MenuItem& readLinePosition;  // F9
  } menu{menuBar()};

  // The hit chosen with Enter or "決定"; nothing when closed otherwise.
  std::optional<size_t> choice() const { return choice_; }
  // Runs when a hit is chosen, before the window closes and the focus goes
  // back to the main window.
  std::function<void()> onChosen;
  // True once a note file was saved or deleted here.
  bool filesChanged() const { return filesChanged_; }

  // The close box and Alt+F4 offer an edited box for saving first.
  bool closeRequested() override { return leaveEditBox(); }

 private:
  void fillList();
  void hitListKeyDown(ui::KeyEvent& e);
  void editBoxGotFocus();
  bool saveHit();
  void removeHit();
  void decide();
  void closeWindow();
  void hitSelected();
  // Empties the box before another hit is shown or the window closes; an
  // edited box is offered for saving first. False, keeping the box, when
  // that save failed.
  bool leaveEditBox();
  void emptyEditBox();
  void speakLinePosition();
  std::u16string hitPath() const;
  std::u16string loadedPath() const;

  core::Application& app_;
  std::vector<core::SearchHit>& hits_;
  std::u16string searchText_;
  std::optional<size_t> choice_;
  // The note file the box was loaded from; the box is saved only there.
  std::optional<std::u16string> loadedFile_;
  bool editChanged_ = false;
  bool loading_ = false;
  bool filling_ = false;
  bool filesChanged_ = false;
};

}  // namespace app::main
