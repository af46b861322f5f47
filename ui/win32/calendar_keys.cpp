#include "ui/win32/calendar_keys.h"

#include <commctrl.h>

#include "ui/win32/control_mirror.h"

namespace ui::win32 {
namespace {

base::Date addMonths(const base::Date& from, int months) {
  using namespace std::chrono;
  const year_month_day moved = from + std::chrono::months{months};
  return moved.ok() ? moved : moved.year() / moved.month() / last;  // 31 March - 1 month: 28/29 Feb
}

}  // namespace

std::optional<base::Date> calendarStep(const base::Date& from, const KeyEvent& key) {
  using namespace std::chrono;
  if (key.alt || key.shift) return std::nullopt;
  switch (key.keyCode) {
    case key::kLeft:
      return base::addDays(from, -1);
    case key::kRight:
      return base::addDays(from, 1);
    case key::kUp:
      return base::addDays(from, -7);
    case key::kDown:
      return base::addDays(from, 7);
    case key::kPageUp:
      return addMonths(from, key.ctrl ? -12 : -1);
    case key::kPageDown:
      return addMonths(from, key.ctrl ? 12 : 1);
    case key::kHome:
      return from.year() / from.month() / day{1};
    case key::kEnd:
      return base::Date{from.year() / from.month() / last};
    default:
      return std::nullopt;
  }
}

void completeCalendarKey(const NativeControl& native, const KeyEvent& key,
                         const std::optional<base::Date>& before) {
  if (!before || nativeDate(native.window) != before) return;  // the calendar moved itself
  const std::optional<base::Date> next = calendarStep(*before, key);
  if (!next || !next->ok()) return;
  SYSTEMTIME time = toSystemTime(*next);
  if (!SendMessageW(native.window, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&time))) return;
  static_cast<MonthCalendar&>(*native.control).dateChangedByUser(*next);
}

}  // namespace ui::win32
