// Opens the mail window from the main window's File menu (F4).
#pragma once

#include "app/core/application.h"
#include "app/main/main_seam.h"
#include "app/netsync/smtp_library.h"

namespace app::netsync {

// Connects "編集内容をsmtpで送信(&m)" (sendMail). The mail library is bound at
// the first send and kept for the program's run.
void connectMail(const main::MainSeam& mainWindow, core::Application& app,
                 std::u16string libraryFile = defaultSmtpLibraryFile());

}  // namespace app::netsync
