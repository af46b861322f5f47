/*
 * Steps the calendar by hand only when the native date still equals the one held before the key.
 */
#include "ui/win32/calendar_keys.h"

#include <commctrl.h>

#include "ui/calendar_keys.h"
#include "ui/win32/control_mirror.h"

namespace ui::win32 {

void completeCalendarKey(const NativeControl& native, const KeyEvent& key,
                         const std::optional<base::Date>& before) {
  if (!before || nativeDate(native.window) != before) return;  // the calendar moved itself
  const std::optional<base::Date> next = calendarKeyStep(*before, key);
  if (!next || !next->ok()) return;
  SYSTEMTIME time = toSystemTime(*next);
  // The model hears of the new date only after the control accepted it, so a refused date changes
  // neither.
  if (!SendMessageW(native.window, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&time))) return;
  static_cast<MonthCalendar&>(*native.control).dateChangedByUser(*next);
}

}  // namespace ui::win32
