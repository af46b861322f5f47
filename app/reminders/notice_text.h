// Today's notices: which notices are due on a date and the text they bring.
// A notice is due when its noted day comes the given number of days after
// the date; only the next occurrence of a yearly, monthly or nth-weekday note
// counts (from the day after the date for the nth weekday, for at most 364
// days).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/reminders/notice_tables.h"
#include "base/dates.h"

namespace app::reminders {

struct DueNotice {
  NoteKind kind;
  const NoticeRecord* record;  // in its table
  std::u16string distance;     // "明日は", "あさっては", "１週間後は", "3日後は"
};

// The distance line of a record due on `date`; nothing when it is not due.
std::optional<std::u16string> dueDistance(NoteKind kind, const NoticeRecord& record,
                                          const base::Date& date);

// The notices due on `date`: daily, yearly, monthly, weekly, nth-weekday,
// each kind in table order. A record whose fields are not of its kind's
// shape is never due.
std::vector<DueNotice> dueNotices(const NoticeTables& tables, const base::Date& date);

// The text of the notices due on `date` whose note file exists in
// `holderFolder`: for each, its heading (unless left out), its distance line
// and the lines of its note; every line ends with CR LF. Empty when nothing
// is due.
std::u16string dueNoticesText(const NoticeTables& tables, const base::Date& date,
                              const std::u16string& holderFolder, bool withHeadings);

}  // namespace app::reminders
