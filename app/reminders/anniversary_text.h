// The anniversaries due on a date, as the lines at the top of the main
// window's notices box.
#pragma once

#include <string>
#include <vector>

#include "app/reminders/anniversary_record.h"
#include "base/dates.h"

namespace app::reminders {

// One line per record due on `date`, in table order, each ended by CR LF:
// name, honorific, the count of years since the date's year (for a calendar
// date, not for a rule), comment. A rule counts in the year of `date`; a 29
// February falls on 28 February in years without one. Nothing is announced
// for a year before the date's own year.
std::u16string dueAnniversariesText(const std::vector<AnniversaryRecord>& records,
                                    const base::Date& date);

}  // namespace app::reminders
