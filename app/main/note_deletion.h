// Deleting notes, each after its question: the note file of the pane that
// has the focus ("削除(&D)") and the daily notes of a typed year, month or
// day ("指定した予定表を削除(&l)").
#pragma once

#include "app/core/application.h"
#include "app/main/main_window_views.h"
#include "ui/host.h"

namespace app::main {

class NoteDeletion {
 public:
  NoteDeletion(ui::Host& host, core::Application& app, PaneView& panes, const DateView& dates)
      : host_(host), app_(app), panes_(panes), dates_(dates) {}

  void deleteFocusedNote();
  void deleteDailyNotesByDate();

 private:
  ui::Host& host_;
  core::Application& app_;
  PaneView& panes_;
  const DateView& dates_;
};

}  // namespace app::main
