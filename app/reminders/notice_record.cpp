/*
 * Builds notice records and converts them to and from list lines. The five builders turn a target
 * date or position and a days count into the five text fields; splitNoticeLine and noticeLine
 * carry those fields from and to the file. Everything here works on its arguments and constant
 * tables, without touching a file.
 */
#include "app/reminders/notice_record.h"

#include <array>

#include "base/numbers.h"
#include "base/text.h"

namespace app::reminders {

namespace {

// Indexed by paneIndex in kindInfo, so the rows must stay in the order of kNoteKinds.
constexpr std::array<NoticeKindInfo, kNoteKinds.size()> kKinds = {{
    {u"予定表", u"yotei.dat", 15000, u"の予定を"},
    {u"年別", u"year.dat", 15000, u"の年別を"},
    {u"月別", u"month.dat", 1000, u"の月別を"},
    {u"週別", u"week.dat", 100, u"の週別を"},
    {u"週間別", u"shukan.dat", 100, u"の週間別を"},
}};

constexpr int kMaxDays = 32767;

std::u16string daysBefore(const std::u16string& daysText) {
  return daysText + u"日前";
}

// Positions count from 1, hence the shift: 7 gives week 1 and 8 gives week 2.
int positionWeek(int position) {
  return (position - 1) / 7 + 1;
}
// Sunday is 1 and Saturday 7; position 14 leaves remainder 0 and so becomes 7.
int positionWeekday(int position) {
  return position % 7 == 0 ? 7 : position % 7;
}

}  // namespace

const NoticeKindInfo& kindInfo(NoteKind kind) {
  return kKinds[core::paneIndex(kind)];
}

NoticeRecord splitNoticeLine(std::u16string_view line) {
  auto fields = base::splitListFields(line, 5);
  return {std::move(fields[0]), std::move(fields[1]), std::move(fields[2]), std::move(fields[3]),
          std::move(fields[4])};
}

// Commas aren't escaped, so a record reads back equal only while its fields hold none, as is the
// case for split fields.
std::u16string noticeLine(const NoticeRecord& r) {
  return r.when + u"," + r.target + u"," + r.noteFile + u"," + r.whenText + u"," + r.targetText;
}

std::u16string noticeHeading(NoteKind kind, const NoticeRecord& r) {
  return r.targetText + kindInfo(kind).kindWord + r.whenText + u"にお知らせ";
}

std::optional<int> noticeDays(std::u16string_view daysText) {
  const auto number = base::parseNumber(daysText);
  if (!number) return std::nullopt;
  // The fraction goes before the range test: "3.7" counts as 3, while "0.5" becomes 0 and is
  // refused.
  const double whole = base::integerPart(*number);
  if (whole < 1 || whole > kMaxDays) return std::nullopt;
  return static_cast<int>(whole);
}

NoticeRecord dailyNotice(const base::Date& target, int days) {
  const base::Date notice = base::addDays(target, -days);
  const std::u16string targetText = base::formatCompact(target);
  return {base::formatCompact(notice), targetText, targetText + u".txt",
          base::yearMonthDayText(notice), base::yearMonthDayText(target)};
}

NoticeRecord yearlyNotice(int month, int day, const std::u16string& daysText) {
  // Padded here because target and file name need fixed widths, unpadded in the display text: 5
  // and 12 give "0512" but "5月12日".
  const std::u16string target = base::toText(month, 2) + base::toText(day, 2);
  return {daysText, target, target + u".txt", daysBefore(daysText),
          base::toText(month) + u"月" + base::toText(day) + u"日"};
}

NoticeRecord monthlyNotice(int day, const std::u16string& daysText) {
  const std::u16string target = base::toText(day, 2);
  return {daysText, target, target + u".txt", daysBefore(daysText), base::toText(day) + u"日"};
}

NoticeRecord weeklyNotice(int targetWeekday, int days) {
  // Whole weeks drop out, and a multiple of 7 becomes 7, which lands on the target weekday itself.
  // Sunday (1) with 3 days gives 1 - 3 = -2, then 5, Thursday.
  const int ahead = days % 7 == 0 ? 7 : days % 7;
  int notice = targetWeekday - ahead;
  if (notice <= 0) notice += 7;
  return {base::toText(notice), base::toText(targetWeekday),
          core::weeklyNoteFileName(targetWeekday), base::weekdayName(notice),
          base::weekdayName(targetWeekday)};
}

NoticeRecord nthWeekdayNotice(int position, const std::u16string& daysText) {
  // Position 9 is week 2, weekday 2, so the target is "22".
  return {daysText, base::toText(positionWeek(position)) + base::toText(positionWeekday(position)),
          core::nthWeekdayNoteFileName(position), daysBefore(daysText), nthWeekdayName(position)};
}

std::u16string nthWeekdayName(int position) {
  return u"第" + base::toText(positionWeek(position)) +
         base::weekdayName(positionWeekday(position));
}

}  // namespace app::reminders
