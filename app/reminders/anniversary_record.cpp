/*
 * Converts an anniversary record between its three forms: a comma-separated line of four fields,
 * the text typed into the window, and the entry shown in the list. The date field holds either a
 * slashed date such as 1980/05/07 or a weekday rule such as *05-2-1, and the leading star tells
 * them apart. Typed dates become the stored form in anniversaryDateField, and
 * anniversaryDateForEditing turns them back.
 */
#include "app/reminders/anniversary_record.h"

#include "base/numbers.h"
#include "base/text.h"

namespace app::reminders {

namespace {

constexpr size_t kRuleLength = 7;
constexpr size_t kTypedDateLength = 8;

// A plain comma separates fields in the stored line, so one inside a field would shift those after
// it.
std::u16string withFullWidthCommas(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t& c : out) {
    if (c == u',') c = u'，';
  }
  return out;
}

// A whole number from digits only, within [low, high].
std::optional<int> numberIn(std::u16string_view digits, int low, int high) {
  if (digits.empty() || digits.size() > 2 || !base::isAllDigits(digits)) return std::nullopt;
  const int n = static_cast<int>(base::leadingNumber(digits));
  if (n < low || n > high) return std::nullopt;
  return n;
}

}  // namespace

AnniversaryRecord splitAnniversaryLine(std::u16string_view line) {
  auto fields = base::splitListFields(line, 4);
  return {std::move(fields[0]), std::move(fields[1]), std::move(fields[2]), std::move(fields[3])};
}

std::u16string anniversaryLine(const AnniversaryRecord& r) {
  return r.name + u"," + r.honorific + u"," + r.date + u"," + r.comment;
}

AnniversaryRecord typedAnniversary(std::u16string_view name, std::u16string_view honorific,
                                   std::u16string date, std::u16string_view comment) {
  return {withFullWidthCommas(name), withFullWidthCommas(honorific), std::move(date),
          withFullWidthCommas(comment)};
}

// Seven characters leave four digits between star and dashes, so exactly one number has two:
// *05-2-1 passes, *5-2-1 does not.
std::optional<WeekdayRule> parseWeekdayRule(std::u16string_view field) {
  if (field.size() != kRuleLength || field.front() != u'*') return std::nullopt;
  const auto parts = base::split(field.substr(1), u'-');
  if (parts.size() != 3) return std::nullopt;
  const auto month = numberIn(parts[0], 1, 12);
  const auto week = numberIn(parts[1], 1, 5);
  const auto weekday = numberIn(parts[2], 1, 7);
  if (!month || !week || !weekday) return std::nullopt;
  return WeekdayRule{*month, *week, *weekday};
}

std::optional<base::Date> parseAnniversaryDate(std::u16string_view field) {
  if (field.empty() || field.front() == u'*') return std::nullopt;
  return base::parseDate(field);
}

// Shape only: 19800230 passes here although anniversaryDateField refuses it.
bool hasAnniversaryDateShape(std::u16string_view typed) {
  return (typed.size() == kTypedDateLength && base::isAllDigits(typed)) ||
         parseWeekdayRule(typed).has_value();
}

std::optional<std::u16string> anniversaryDateField(std::u16string_view typed) {
  if (parseWeekdayRule(typed)) return std::u16string(typed);
  if (typed.size() != kTypedDateLength || !base::isAllDigits(typed)) return std::nullopt;
  // 19800507 becomes 1980/05/07 for parseDate, which also weeds out days that do not exist.
  const std::u16string slashed = std::u16string(typed.substr(0, 4)) + u"/" +
                                 std::u16string(typed.substr(4, 2)) + u"/" +
                                 std::u16string(typed.substr(6, 2));
  const auto date = base::parseDate(slashed);
  if (!date) return std::nullopt;
  return base::formatSlashed(*date);
}

std::u16string anniversaryDateForEditing(std::u16string_view field) {
  if (const auto date = parseAnniversaryDate(field)) return base::formatCompact(*date);
  // A rule, or text that is no date, comes back unchanged.
  return std::u16string(field);
}

std::u16string anniversaryListEntry(const AnniversaryRecord& r) {
  std::u16string when;
  if (const auto rule = parseWeekdayRule(r.date)) {
    when = base::toText(rule->month) + u"月の第" + base::toText(rule->week) +
           base::weekdayName(rule->weekday);
  } else if (const auto date = parseAnniversaryDate(r.date)) {
    when = base::toText(base::monthOf(*date)) + u"月" + base::toText(base::dayOf(*date)) + u"日";
  } else {
    // Text that is neither rule nor date is shown as stored, so the record can still be found in
    // the list.
    when = r.date;
  }
  return r.name + r.honorific + when + u"コメント: " + r.comment;
}

}  // namespace app::reminders
