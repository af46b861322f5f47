// Where each calendar key takes a date, as one table of cases that every
// window with a calendar runs: arrows by a day or a week, Page Up/Down by a
// month (Ctrl: a year), Home/End to the month's first and last day. Ctrl+Page
// Up/Down from 29 February into a year without one reaches 28 February in a
// calendar that keeps the month, 1 March in one that moves on to March.
#pragma once

#include "base/dates.h"
#include "ui/keys.h"

namespace ui::tests {

struct CalendarStepCase {
  base::Date from;
  KeyChord chord;
  base::Date leapDayToFebruary28;
  base::Date leapDayToMarch1;
};

inline const CalendarStepCase kCalendarStepCases[] = {
    // 29 February
    {base::makeDate(2004, 2, 29), plain(key::kLeft), base::makeDate(2004, 2, 28),
     base::makeDate(2004, 2, 28)},
    {base::makeDate(2004, 2, 29), plain(key::kRight), base::makeDate(2004, 3, 1),
     base::makeDate(2004, 3, 1)},
    {base::makeDate(2004, 2, 29), plain(key::kUp), base::makeDate(2004, 2, 22),
     base::makeDate(2004, 2, 22)},
    {base::makeDate(2004, 2, 29), plain(key::kDown), base::makeDate(2004, 3, 7),
     base::makeDate(2004, 3, 7)},
    {base::makeDate(2004, 2, 29), plain(key::kPageUp), base::makeDate(2004, 1, 29),
     base::makeDate(2004, 1, 29)},
    {base::makeDate(2004, 2, 29), plain(key::kPageDown), base::makeDate(2004, 3, 29),
     base::makeDate(2004, 3, 29)},
    {base::makeDate(2004, 2, 29), plain(key::kHome), base::makeDate(2004, 2, 1),
     base::makeDate(2004, 2, 1)},
    {base::makeDate(2004, 2, 29), plain(key::kEnd), base::makeDate(2004, 2, 29),
     base::makeDate(2004, 2, 29)},
    {base::makeDate(2004, 2, 29), ctrl(key::kPageUp), base::makeDate(2003, 2, 28),
     base::makeDate(2003, 3, 1)},
    {base::makeDate(2004, 2, 29), ctrl(key::kPageDown), base::makeDate(2005, 2, 28),
     base::makeDate(2005, 3, 1)},
    {base::makeDate(2000, 2, 29), ctrl(key::kPageUp), base::makeDate(1999, 2, 28),
     base::makeDate(1999, 3, 1)},
    {base::makeDate(2000, 2, 29), ctrl(key::kPageDown), base::makeDate(2001, 2, 28),
     base::makeDate(2001, 3, 1)},
    {base::makeDate(2003, 2, 28), ctrl(key::kPageDown), base::makeDate(2004, 2, 28),
     base::makeDate(2004, 2, 28)},
    // Month ends
    {base::makeDate(2004, 3, 31), plain(key::kPageUp), base::makeDate(2004, 2, 29),
     base::makeDate(2004, 2, 29)},
    {base::makeDate(2003, 3, 31), plain(key::kPageUp), base::makeDate(2003, 2, 28),
     base::makeDate(2003, 2, 28)},
    {base::makeDate(2004, 3, 31), plain(key::kPageDown), base::makeDate(2004, 4, 30),
     base::makeDate(2004, 4, 30)},
    {base::makeDate(2004, 1, 30), plain(key::kPageDown), base::makeDate(2004, 2, 29),
     base::makeDate(2004, 2, 29)},
    {base::makeDate(2003, 1, 31), plain(key::kPageDown), base::makeDate(2003, 2, 28),
     base::makeDate(2003, 2, 28)},
    {base::makeDate(2004, 3, 31), ctrl(key::kPageUp), base::makeDate(2003, 3, 31),
     base::makeDate(2003, 3, 31)},
    {base::makeDate(2004, 3, 31), plain(key::kRight), base::makeDate(2004, 4, 1),
     base::makeDate(2004, 4, 1)},
    {base::makeDate(2004, 3, 31), plain(key::kHome), base::makeDate(2004, 3, 1),
     base::makeDate(2004, 3, 1)},
    {base::makeDate(2004, 3, 31), plain(key::kEnd), base::makeDate(2004, 3, 31),
     base::makeDate(2004, 3, 31)},
    {base::makeDate(2004, 4, 30), plain(key::kUp), base::makeDate(2004, 4, 23),
     base::makeDate(2004, 4, 23)},
    // Year ends
    {base::makeDate(2001, 12, 31), plain(key::kRight), base::makeDate(2002, 1, 1),
     base::makeDate(2002, 1, 1)},
    {base::makeDate(2001, 12, 31), plain(key::kDown), base::makeDate(2002, 1, 7),
     base::makeDate(2002, 1, 7)},
    {base::makeDate(2001, 12, 31), plain(key::kPageDown), base::makeDate(2002, 1, 31),
     base::makeDate(2002, 1, 31)},
    {base::makeDate(2001, 12, 31), ctrl(key::kPageDown), base::makeDate(2002, 12, 31),
     base::makeDate(2002, 12, 31)},
    {base::makeDate(2002, 1, 1), plain(key::kLeft), base::makeDate(2001, 12, 31),
     base::makeDate(2001, 12, 31)},
    {base::makeDate(2002, 1, 1), plain(key::kUp), base::makeDate(2001, 12, 25),
     base::makeDate(2001, 12, 25)},
    {base::makeDate(2002, 1, 31), plain(key::kPageUp), base::makeDate(2001, 12, 31),
     base::makeDate(2001, 12, 31)},
    // Ctrl moves the arrows up and down and Home and End as without it
    {base::makeDate(2004, 2, 28), ctrl(key::kUp), base::makeDate(2004, 2, 21),
     base::makeDate(2004, 2, 21)},
    {base::makeDate(2004, 2, 28), ctrl(key::kDown), base::makeDate(2004, 3, 6),
     base::makeDate(2004, 3, 6)},
    {base::makeDate(2004, 2, 14), ctrl(key::kHome), base::makeDate(2004, 2, 1),
     base::makeDate(2004, 2, 1)},
    {base::makeDate(2004, 2, 14), ctrl(key::kEnd), base::makeDate(2004, 2, 29),
     base::makeDate(2004, 2, 29)},
};

}  // namespace ui::tests
