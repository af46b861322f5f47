// What a feature folder sees of the main window: the window as the owner of
// the windows it opens, the menu items it connects, the panes and the date it
// works on, the features it hands back, and the end without saving. The
// window makes it (MainForm::seam); the program hands it to every feature.
#pragma once

#include <functional>

#include "app/main/main_features.h"
#include "app/main/main_menu.h"
#include "app/main/main_window_views.h"
#include "ui/form.h"

namespace app::main {

struct MainSeam {
  ui::Form& window;  // the owner of the feature's windows
  MainMenu& menu;
  PaneView& panes;
  DateView& dates;
  MainFeatures& features;
  // Ends the program at once, without the save question: nothing is written
  // (a copy back is replacing the program's files).
  std::function<void()> endWithoutSaving;

  ui::Host& host() const { return window.host(); }
};

}  // namespace app::main
