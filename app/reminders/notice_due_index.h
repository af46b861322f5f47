// Which records of a notice table may be due on a date, without trying every
// record on every date move: each record is filed under the keys of the
// dates it can fall due on (the notice date for daily notices, the month and
// day for yearly, the day of month for monthly, the weekday for weekly and
// nth-weekday ones). A record whose fields are not of its kind's usual shape
// is tried on every date. Whether a candidate is due is still decided by the
// due-notice rules themselves.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "app/reminders/notice_record.h"
#include "base/dates.h"

namespace app::reminders {

class NoticeDueIndex {
 public:
  NoticeDueIndex(NoteKind kind, const std::vector<NoticeRecord>& records);

  // The positions (from 0, ascending) of the records that may be due on
  // `date`: every record due then, and maybe some that are not.
  std::vector<uint32_t> candidates(const base::Date& date) const;

 private:
  NoteKind kind_;
  std::unordered_map<int, std::vector<uint32_t>> byDateKey_;
  std::vector<uint32_t> everyDate_;
};

}  // namespace app::reminders
