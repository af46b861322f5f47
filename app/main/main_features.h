// What the main window asks of the schedule book's features (the reminders,
// the fixed phrases, the timed start). The program fills it once, before the
// window runs; a feature that is not there stays empty and is skipped.
#pragma once

#include <functional>
#include <string>

#include "base/dates.h"

namespace app::main {

struct MainFeatures {
  // The notices box: the anniversaries due on a date at its top, then the
  // notices due on it (each empty when there are none or they are switched
  // off), and the reading of the notice lists at start-up, before today's text.
  std::function<std::u16string(const base::Date&)> anniversaryText;
  std::function<std::u16string(const base::Date&)> noticesText;
  std::function<void()> readNoticeTables;
  // The fixed-phrase windows.
  std::function<void()> openPhraseList;
  std::function<void()> openNewPhrase;
  // The timed start ("/p"): run at the end of start-up, and ended once
  // today's notes have been read.
  std::function<void()> timedStart;
  std::function<void()> timedStartRead;
  // The end of a start that is not a timed one (the reminders start the chime).
  std::function<void()> usualStart;
};

}  // namespace app::main
