// The five notice lists of a program folder at their full size (15000 daily,
// 15000 yearly, 1000 monthly, 100 weekly and 100 nth-weekday notices), each
// with its note file in the holder folder, for benchmarks.
#pragma once

#include <string>
#include <vector>

#include "app/reminders/notice_record.h"
#include "base/files.h"
#include "base/text.h"

namespace bench {

inline void writeFullNoticeLists(const std::u16string& appFolder,
                                 const std::u16string& holderFolder) {
  using namespace app::reminders;
  using base::makeDate;
  std::vector<std::u16string> lines[5];
  auto add = [&](NoteKind kind, const NoticeRecord& r) {
    lines[app::core::paneIndex(kind)].push_back(noticeLine(r));
    if (!base::fileExists(holderFolder + r.noteFile)) {
      (void)base::writeText(holderFolder + r.noteFile, u"会議 10時\r\n資料を持参\r\n");
    }
  };
  // Daily: one notice for each of 15000 days from 2025 on, 1-7 days ahead.
  base::Date target = makeDate(2025, 1, 1);
  for (int i = 0; i < 15000; ++i, target = base::addDays(target, 1)) {
    add(NoteKind::Daily, dailyNotice(target, 1 + i % 7));
  }
  // Yearly: every month and day with 1-41 days.
  for (int i = 0; i < 15000; ++i) {
    const base::Date d = base::addDays(makeDate(2024, 1, 1), i % 366);
    add(NoteKind::Yearly,
        yearlyNotice(base::monthOf(d), base::dayOf(d), base::toText(1 + i / 366)));
  }
  for (int i = 0; i < 1000; ++i)
    add(NoteKind::Monthly, monthlyNotice(1 + i % 31, base::toText(1 + i / 31)));
  for (int i = 0; i < 100; ++i) add(NoteKind::Weekly, weeklyNotice(1 + i % 7, 1 + i / 7));
  for (int i = 0; i < 100; ++i)
    add(NoteKind::NthWeekday, nthWeekdayNotice(1 + i % 35, base::toText(1 + i / 35)));
  for (NoteKind kind : kNoteKinds) {
    (void)base::writeLines(appFolder + kindInfo(kind).fileName, lines[app::core::paneIndex(kind)]);
  }
}

}  // namespace bench
