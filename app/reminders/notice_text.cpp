#include "app/reminders/notice_text.h"

#include <optional>

#include "app/reminders/notice_numbers.h"
#include "base/text.h"

namespace app::reminders {

namespace {

using base::Date;

// The nth-weekday search looks this far ahead.
constexpr int kNthWeekdayDays = 364;

std::u16string distanceInDays(int days) {
  switch (days) {
    case 1:
      return u"明日は";
    case 2:
      return u"あさっては";
    case 7:
      return u"１週間後は";
    default:
      return base::toText(days) + u"日後は";
  }
}

// The yearly, monthly and nth-weekday kinds word the distance by the days
// text itself: "07" is not a week.
std::u16string distanceAsTyped(const std::u16string& daysText) {
  if (daysText == u"1" || daysText == u"2" || daysText == u"7") {
    return distanceInDays(daysText[0] - u'0');
  }
  return daysText + u"日後は";
}

// The distance line when `occurrence` lies exactly the record's days count
// after `date`.
std::optional<std::u16string> dueAhead(const Date& date, const Date& occurrence,
                                       const std::u16string& daysText) {
  const auto days = wholeDays(daysText);
  if (!days || base::daysBetween(date, occurrence) != *days) return std::nullopt;
  return distanceAsTyped(daysText);
}

// Daily: the notice date is the date; the distance counts to the target.
std::optional<std::u16string> dailyDue(const NoticeRecord& r, const Date& date,
                                       const std::u16string& dateText) {
  if (r.when != dateText || r.target.size() != 8) return std::nullopt;
  const std::u16string_view t = r.target;
  const auto year = digitsValue(t.substr(0, 4));
  const auto month = digitsValue(t.substr(4, 2));
  const auto day = digitsValue(t.substr(6, 2));
  if (!year || !month || !day) return std::nullopt;
  return distanceInDays(base::daysBetween(date, base::rolledDate(*year, *month, *day)));
}

// Yearly: the next month and day after the date (on the day itself, the one
// a year later); a day the month lacks rolls over ("0229" is 1 March).
std::optional<std::u16string> yearlyDue(const NoticeRecord& r, const Date& date) {
  if (r.target.size() != 4) return std::nullopt;
  const auto monthDay = digitsValue(r.target);
  if (!monthDay) return std::nullopt;
  const int dateMonthDay = base::monthOf(date) * 100 + base::dayOf(date);
  const int year = base::yearOf(date) + (dateMonthDay >= *monthDay ? 1 : 0);
  return dueAhead(date, base::rolledDate(year, *monthDay / 100, *monthDay % 100), r.when);
}

// Monthly: the first day from the date on (the date included) with the
// target day of month; months without it are passed over.
std::optional<std::u16string> monthlyDue(const NoticeRecord& r, const Date& date) {
  const auto day = digitsValue(r.target);
  if (!day || *day < 1 || *day > 31) return std::nullopt;
  int year = base::yearOf(date);
  int month = base::monthOf(date);
  if (base::dayOf(date) > *day) ++month;
  // Every day 1-31 comes within two months.
  for (int tries = 0; tries < 3; ++tries, ++month) {
    if (month > 12) month = 1, ++year;
    if (*day <= base::lastDayOfMonth(year, month)) {
      return dueAhead(
          date, base::makeDate(year, static_cast<unsigned>(month), static_cast<unsigned>(*day)),
          r.when);
    }
  }
  return std::nullopt;
}

// Weekly: the notice weekday is the date's; the distance counts to the
// target weekday, a whole week when they are the same.
std::optional<std::u16string> weeklyDue(const NoticeRecord& r, const Date& date) {
  const auto notice = digitsValue(r.when);
  const auto target = digitsValue(r.target);
  if (!notice || !target || *notice < 1 || *notice > 7 || *target < 1 || *target > 7) {
    return std::nullopt;
  }
  if (base::weekdayNumber(date) != *notice) return std::nullopt;
  const int ahead = *target - *notice;
  return distanceInDays(ahead <= 0 ? ahead + 7 : ahead);
}

// The nth (1-5) weekday w of a month, when the month has one.
std::optional<Date> nthWeekdayOf(int year, int month, int n, int w) {
  const Date first = base::makeDate(year, static_cast<unsigned>(month), 1);
  const int firstW = 1 + (w - base::weekdayNumber(first) + 7) % 7;
  const int day = firstW + 7 * (n - 1);
  if (day > base::lastDayOfMonth(year, month)) return std::nullopt;
  return base::makeDate(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
}

// Nth weekday: only the first occurrence after the date, within 364 days.
std::optional<std::u16string> nthWeekdayDue(const NoticeRecord& r, const Date& date) {
  if (r.target.size() != 2) return std::nullopt;
  const auto n = digitsValue(r.target.substr(0, 1));
  const auto w = digitsValue(r.target.substr(1, 1));
  if (!n || !w || *n < 1 || *n > 5 || *w < 1 || *w > 7) return std::nullopt;
  const Date from = base::addDays(date, 1);
  const Date last = base::addDays(date, kNthWeekdayDays);
  int year = base::yearOf(from);
  int month = base::monthOf(from);
  for (int tries = 0; tries <= 13; ++tries, ++month) {
    if (month > 12) month = 1, ++year;
    const auto occurrence = nthWeekdayOf(year, month, *n, *w);
    if (!occurrence || *occurrence < from) continue;
    if (*occurrence > last) return std::nullopt;
    return dueAhead(date, *occurrence, r.when);
  }
  return std::nullopt;
}

std::optional<std::u16string> dueDistance(NoteKind kind, const NoticeRecord& r, const Date& date,
                                          const std::u16string& dateText) {
  switch (kind) {
    case NoteKind::Daily:
      return dailyDue(r, date, dateText);
    case NoteKind::Yearly:
      return yearlyDue(r, date);
    case NoteKind::Monthly:
      return monthlyDue(r, date);
    case NoteKind::Weekly:
      return weeklyDue(r, date);
    case NoteKind::NthWeekday:
      return nthWeekdayDue(r, date);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::u16string> dueDistance(NoteKind kind, const NoticeRecord& record,
                                          const Date& date) {
  return dueDistance(kind, record, date, base::formatCompact(date));
}

std::vector<DueNotice> dueNotices(const NoticeTables& tables, const Date& date) {
  const std::u16string dateText = base::formatCompact(date);
  std::vector<DueNotice> due;
  for (NoteKind kind : kNoteKinds) {
    const auto& records = tables.records(kind);
    for (uint32_t i : tables.dueIndex(kind).candidates(date)) {
      const NoticeRecord& record = records[i];
      if (auto distance = dueDistance(kind, record, date, dateText)) {
        due.push_back({kind, &record, std::move(*distance)});
      }
    }
  }
  return due;
}

std::u16string dueNoticesText(const NoticeTables& tables, const Date& date,
                              const std::u16string& holderFolder, bool withHeadings) {
  std::u16string text;
  for (const DueNotice& notice : dueNotices(tables, date)) {
    // A notice whose note was never saved (or cannot be read) says nothing
    // at all.
    const auto note = core::readNoteText(holderFolder + notice.record->noteFile);
    if (!note) continue;
    if (withHeadings) {
      text += noticeHeading(notice.kind, *notice.record);
      text += base::kCrLf;
    }
    text += notice.distance;
    text += base::kCrLf;
    text += *note;
  }
  return text;
}

}  // namespace app::reminders
