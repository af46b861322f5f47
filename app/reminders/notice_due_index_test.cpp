#include "app/reminders/notice_due_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/reminders/notice_text.h"
#include "base/text.h"

namespace app::reminders {
namespace {

using base::Date;
using base::makeDate;

NoticeRecord record(const std::u16string& when, const std::u16string& target) {
  return {when, target, target + u".txt", u"", u""};
}

// Days counts around every edge of the search ranges, and texts that are no
// plain number.
const std::vector<std::u16string> kDays = {u"0",   u"1",   u"2",  u"07",  u"28",  u"29",  u"31",
                                           u"58",  u"60",  u"61", u"62",  u"63",  u"364", u"365",
                                           u"366", u"367", u"-1", u"2.5", u"3日", u"abc", u""};

std::u16string twoDigits(int n) {
  return (n < 10 ? u"0" : u"") + base::toText(n);
}

// Records of every shape a kind's list may hold, the well-formed ones and
// the odd ones.
std::vector<NoticeRecord> recordsOf(NoteKind kind) {
  std::vector<NoticeRecord> records;
  switch (kind) {
    case NoteKind::Daily:
      for (const char16_t* when : {u"20240229", u"21000301", u"2024031", u"x", u"00000000"}) {
        records.push_back(record(when, u"20240305"));
      }
      break;
    case NoteKind::Yearly:
      for (int month : {0, 1, 2, 3, 4, 12, 13}) {
        for (int day : {0, 1, 28, 29, 30, 31, 32}) {
          for (const auto& days : kDays) {
            records.push_back(record(days, twoDigits(month) + twoDigits(day)));
          }
        }
      }
      records.push_back(record(u"3", u"229"));
      break;
    case NoteKind::Monthly:
      for (int day : {0, 1, 2, 15, 28, 29, 30, 31, 32}) {
        for (const auto& days : kDays) records.push_back(record(days, twoDigits(day)));
      }
      break;
    case NoteKind::Weekly:
      for (const char16_t* when : {u"0", u"1", u"4", u"7", u"07", u"8", u"x"}) {
        for (const char16_t* target : {u"1", u"3", u"7", u"9"}) {
          records.push_back(record(when, target));
        }
      }
      break;
    case NoteKind::NthWeekday:
      for (const char16_t* target : {u"11", u"17", u"34", u"57", u"60", u"18", u"1", u"123"}) {
        for (const auto& days : kDays) records.push_back(record(days, target));
        for (const char16_t* days : {u"6", u"8", u"35", u"36", u"300"}) {
          records.push_back(record(days, target));
        }
      }
      break;
  }
  return records;
}

// Every day of a leap year and of the years beside it, and of a century that
// leaves out its leap day.
std::vector<Date> datesToTry() {
  std::vector<Date> dates;
  for (const auto& [from, to] : {std::pair{makeDate(2023, 1, 1), makeDate(2025, 12, 31)},
                                 std::pair{makeDate(2099, 1, 1), makeDate(2101, 12, 31)}}) {
    for (Date d = from; d <= to; d = base::addDays(d, 1)) dates.push_back(d);
  }
  return dates;
}

// The index never leaves out a due record: on every date, each record that
// is due is among the candidates, and the candidates come in table order.
TEST(NoticeDueIndexTest, HoldsEveryRecordDueOnADate) {
  const std::vector<Date> dates = datesToTry();
  for (NoteKind kind : kNoteKinds) {
    SCOPED_TRACE(static_cast<int>(kind));
    const std::vector<NoticeRecord> records = recordsOf(kind);
    const NoticeDueIndex index(kind, records);
    size_t dueCount = 0;
    for (const Date& date : dates) {
      const std::vector<uint32_t> candidates = index.candidates(date);
      ASSERT_TRUE(std::ranges::is_sorted(candidates));
      for (uint32_t i = 0; i < records.size(); ++i) {
        if (!dueDistance(kind, records[i], date)) continue;
        ++dueCount;
        EXPECT_TRUE(std::ranges::binary_search(candidates, i))
            << base::toUtf8(records[i].when) << "," << base::toUtf8(records[i].target) << " on "
            << base::toUtf8(base::formatCompact(date));
      }
    }
    EXPECT_GT(dueCount, 0u);
  }
}

}  // namespace
}  // namespace app::reminders
