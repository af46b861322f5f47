// The reminders of the default holder in a calendar: notices become alarms
// on the events of their notes, anniversaries events of their own.
#pragma once

#include <string>
#include <vector>

#include "app/ical/calendar_event.h"
#include "app/reminders/anniversary_record.h"
#include "app/reminders/notice_tables.h"

namespace app::ical {

// The days ahead at which the notices of `fileName` bring it up, in the
// order of the kinds and their tables, each count once.
std::vector<int> noticeAlarmDays(const reminders::NoticeTables& notices,
                                 const std::u16string& fileName);

// One yearly event per anniversary, first on `from` or later, on the days
// the main window announces it (a 29 February on 28 February in other years).
std::vector<CalendarEvent> anniversaryEvents(
    const std::vector<reminders::AnniversaryRecord>& records, const base::Date& from);

}  // namespace app::ical
