// Opens the calendar lore windows from the main window's Options menu.
#pragma once

#include "app/core/application.h"
#include "app/lore/lore_libraries.h"
#include "app/main/main_seam.h"

namespace app::lore {

// Connects "旧暦の参照" (calendarLore), "誕生花の参照" (birthFlowers) and
// "今月の女子アナ" (announcerOfTheMonth). `libraries` serve every opening of the
// lore window and must outlive the main window.
void connectLore(const main::MainSeam& mainWindow, core::Application& app,
                 LoreLibraries& libraries);

}  // namespace app::lore
