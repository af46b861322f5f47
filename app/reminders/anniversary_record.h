// An anniversary: a person's birthday, wedding anniversary or another yearly
// day. One record per line of birthday.dat, four fields joined by commas:
//   name,honorific,date,comment
// The date is a calendar date "yyyy/mm/dd" or a weekday rule "*mm-n-w": the
// nth (1-5) weekday w (1 = Sunday ... 7 = Saturday) of month mm, so the
// second Sunday of May is "*05-2-1". The comment follows the count of years
// when the day is announced: "歳のお誕生日です".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/dates.h"

namespace app::reminders {

struct AnniversaryRecord {
  std::u16string name;
  std::u16string honorific;
  std::u16string date;
  std::u16string comment;
  bool operator==(const AnniversaryRecord&) const = default;
};

struct WeekdayRule {
  int month;    // 1-12
  int week;     // 1-5
  int weekday;  // 1 = Sunday ... 7 = Saturday
};

// Splits a line of birthday.dat as every list file is split
// (base::splitListFields).
AnniversaryRecord splitAnniversaryLine(std::u16string_view line);
// The record as its line (without the line end).
std::u16string anniversaryLine(const AnniversaryRecord& record);

// A record from the window's boxes. A comma would split the record when the
// file is read again, so commas in the name, honorific and comment are kept
// as the full-width "，".
AnniversaryRecord typedAnniversary(std::u16string_view name, std::u16string_view honorific,
                                   std::u16string date, std::u16string_view comment);

// The rule of a date field "*mm-n-w": seven characters, "*", then three
// numbers joined by "-" for month 1-12, week 1-5 and weekday 1-7.
std::optional<WeekdayRule> parseWeekdayRule(std::u16string_view field);
// The calendar date of a date field, or nothing (a rule, or no date).
std::optional<base::Date> parseAnniversaryDate(std::u16string_view field);

// True when the date box holds a date's shape: eight digits, or a rule.
bool hasAnniversaryDateShape(std::u16string_view typed);
// The date field for what the date box holds: eight digits of a real date
// "yyyymmdd" become "yyyy/mm/dd", a rule stays as typed; nothing otherwise.
std::optional<std::u16string> anniversaryDateField(std::u16string_view typed);
// The date field as the date box shows it for editing: "yyyymmdd" for a
// date, a rule (or anything else) as stored.
std::u16string anniversaryDateForEditing(std::u16string_view field);

// The record's line in the window's list: "田中さん5月7日コメント: 歳のお誕生日です",
// "母5月の第2日曜日コメント: ".
std::u16string anniversaryListEntry(const AnniversaryRecord& record);

}  // namespace app::reminders
