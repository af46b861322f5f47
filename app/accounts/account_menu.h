// Opens the account book from the main window's Options menu.
#pragma once

#include "app/core/application.h"
#include "app/main/main_seam.h"

namespace app::accounts {

// Connects "簡易家計簿" (accountBook, F7): the book of the current holder.
void connectAccountBook(const main::MainSeam& mainWindow, core::Application& app);

}  // namespace app::accounts
