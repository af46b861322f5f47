#include "ui/calendar_keys.h"

namespace ui {
namespace {

base::Date addMonths(const base::Date& from, int months) {
  using namespace std::chrono;
  const year_month_day moved = from + std::chrono::months{months};
  return moved.ok() ? moved : moved.year() / moved.month() / last;  // 31 March - 1 month: 28/29 Feb
}

}  // namespace

std::optional<base::Date> calendarKeyStep(const base::Date& from, const KeyEvent& key) {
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

}  // namespace ui
