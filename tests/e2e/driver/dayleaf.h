// dayleaf as the cases drive it: how it starts and what its main window holds.
#pragma once

#include <chrono>
#include <filesystem>
#include <initializer_list>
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

// The notice editor "お知らせ日付の設定と編集" (Shift+F4) and its controls.
inline constexpr wchar_t kNoticeEditorCaption[] = L"お知らせ日付の設定と編集";
enum NoticeEditorControl : int {
  kKindLabel,
  kKindList,
  kEditorCalendarLabel,
  kEditorCalendar,
  kPositionLabel,
  kPositionList,
  kDateLabel,
  kDateEntry,
  kDaysLabel,
  kDaysEntry,
  kContentLabel,
  kContentBox,
  kNoticeListLabel,
  kNoticeList,
};

// Starts dayleaf.exe of `programFolder`. Its working folder is another one,
// so the program has to find its data beside itself.
Process start(const std::filesystem::path& programFolder, std::wstring_view arguments = L"");

// The main window of a started dayleaf; stops the case when it does not show.
ProgramWindow mainWindow(const Process& dayleaf);

// Whether the main window's calendar shows the date.
bool calendarShows(const ProgramWindow& main, const std::chrono::year_month_day& d);

// Once dayleaf has read today, Right in the calendar; checks that tomorrow
// is selected then and returns it.
std::chrono::year_month_day moveCalendarToTomorrow(ProgramWindow& main);

// Writes option.dat into the program folder with exactly these flags on.
void writeOptions(const std::filesystem::path& programFolder, std::initializer_list<int> flagsOn);

// Ends dayleaf by its menu item "終了(&X)" and checks that it ends.
void closeByMenu(ProgramWindow& window, const Process& dayleaf);

}  // namespace e2e::dayleaf
