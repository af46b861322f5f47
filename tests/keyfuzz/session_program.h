// The program as a key session runs it: the main window with the schedule
// book's own windows (search, holders, notices, anniversaries, the notepad,
// fixed phrases, the account book, the script editor, the settings), on a
// fixed clock, without a voice, and with no way to start another program or
// reach the network: the external editor returns at once, a document opens
// nowhere, a folder copy does not start.
#pragma once

#include <memory>
#include <string>

#include "app/core/application.h"
#include "app/core/fake_programs.h"
#include "app/main/main_form.h"
#include "app/core/speech.h"
#include "app/reminders/anniversary_table.h"
#include "app/reminders/notice_tables.h"
#include "platform/clock.h"
#include "ui/host.h"

namespace keyfuzz {

class SessionProgram {
 public:
  SessionProgram(ui::Host& host, const std::u16string& appFolder, platform::LocalTime now);

  platform::FixedClock clock;
  app::core::Speech speech;
  app::core::Application app;
  app::reminders::AnniversaryTable anniversaries;
  app::reminders::NoticeTables notices;
  app::main::MainFeatures features;
  app::main::MainForm form;
};

}  // namespace keyfuzz
