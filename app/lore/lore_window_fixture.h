// The main window with the lore windows connected, in a temporary program
// folder that holds the shipped data files, and the libraries built beside
// the tests.
#pragma once

#include <filesystem>

#include "app/main/main_form_fixture.h"
#include "app/lore/lore_menu.h"
#include "base/text.h"

namespace app::lore::testing {

class LoreWindowTest : public main::testing::MainFormTest {
 protected:
  // Copies a shipped data file into the program folder.
  void install(const char* name) {
    std::filesystem::copy_file(std::filesystem::path(SHIPPED_DATA) / name, folder_ / name,
                               std::filesystem::copy_options::overwrite_existing);
  }
  // Starts on `today` with the main window's calendar on `selected`.
  void startOn(base::Date today, base::Date selected) {
    start(today);
    connectLore(form->seam(features), *application, libraries);
    form->moveTo(selected);
    said();
  }

  LoreLibraries libraries{Koyomi1Binding(base::fromUtf8(KOYOMI1_FILE)),
                          RokuBinding(base::fromUtf8(ROKU_FILE))};
};

}  // namespace app::lore::testing
