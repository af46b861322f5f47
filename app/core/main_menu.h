// The menu tree of the main window: every caption and shortcut, by item name.
#pragma once

#include "ui/menu.h"

namespace app {

void buildMainMenu(ui::MenuItem& bar);

}  // namespace app
