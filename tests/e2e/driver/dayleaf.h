// dayleaf as the cases drive it: how it starts and what its main window holds.
#pragma once

#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "child_process.h"
#include "program_window.h"

namespace e2e::dayleaf {

inline constexpr wchar_t kMainCaption[] = L"vizad";

// The main window's controls by their index in the form.
enum MainControl : int {
  kCalendarLabel,
  kCalendar,
  kHolderList,
  kDailyLabel,
  kDaily,
  kYearlyLabel,
  kYearly,
  kMonthlyLabel,
  kMonthly,
  kWeeklyLabel,
  kWeekly,
  kNthWeekdayLabel,
  kNthWeekday,
  kNoticesLabel,
  kNotices,
};

// Today's date on this machine (the program under test sees the same).
std::chrono::year_month_day today();
// The daily note's file name: "20261216.txt".
std::wstring dailyNoteName(const std::chrono::year_month_day& d);

// Writes option.dat with exactly these flags on (numbered from 1).
void writeOptions(const std::filesystem::path& programFolder, std::initializer_list<int> flagsOn);

// Starts dayleaf.exe of `programFolder`. Its working folder is another one,
// so the program has to find its data beside itself.
Process start(const std::filesystem::path& programFolder, std::wstring_view arguments = L"");

// The main window of a started dayleaf; stops the case when it does not show.
ProgramWindow mainWindow(const Process& dayleaf);

// Ends dayleaf by its menu item "終了(&X)" and checks that it ends.
void closeByMenu(ProgramWindow& window, const Process& dayleaf);

}  // namespace e2e::dayleaf
