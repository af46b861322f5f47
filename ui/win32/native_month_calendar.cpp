// A month calendar as the system's month calendar control. Windows' calendar
// moves its selection with its own keys (arrows, Page Up/Down, Home/End);
// one that does not (Wine's) is moved here the same way (ui/calendar_keys.h),
// so the keys work wherever the program runs.
#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>

#include <optional>

#include "ui/calendar_keys.h"
#include "ui/win32/native_control.h"

namespace ui::win32 {
namespace {

base::Date fromSystemTime(const SYSTEMTIME& time) {
  return base::makeDate(time.wYear, time.wMonth, time.wDay);
}

SYSTEMTIME toSystemTime(const base::Date& date) {
  SYSTEMTIME time{};
  time.wYear = static_cast<WORD>(base::yearOf(date));
  time.wMonth = static_cast<WORD>(base::monthOf(date));
  time.wDay = static_cast<WORD>(base::dayOf(date));
  time.wDayOfWeek = static_cast<WORD>(base::weekdayNumber(date) - 1);  // 0 = Sunday
  return time;
}

class NativeMonthCalendar final : public NativeControl {
 public:
  NativeMonthCalendar(MonthCalendar& calendar, FormWindow& form)
      : NativeControl(calendar, form), calendar_(calendar) {}

  void notify(const NMHDR& header) override {
    if (header.code != MCN_SELCHANGE && header.code != MCN_SELECT) return;
    const auto& change = reinterpret_cast<const NMSELCHANGE&>(header);
    calendar_.dateChangedByUser(fromSystemTime(change.stSelStart));
  }

 private:
  CreateArgs createArgs() const override { return {MONTHCAL_CLASSW, 0, 0, false}; }
  void created() override { mirrorDate(); }

  void mirrorOwn(Property property) override {
    if (property == Property::Date) mirrorDate();
  }

  LRESULT ownKey(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                 const KeyEvent& key) override {
    const std::optional<base::Date> before = shownDate();
    const LRESULT result = NativeControl::ownKey(window, message, wParam, lParam, key);
    if (IsWindow(window) && before && shownDate() == before) moveByKey(*before, key);
    return result;
  }

  // The calendar did not move itself: moves it as the key asks.
  void moveByKey(const base::Date& from, const KeyEvent& key) {
    const std::optional<base::Date> next = calendarKeyStep(from, key);
    if (!next || !next->ok()) return;
    SYSTEMTIME time = toSystemTime(*next);
    if (!SendMessageW(window(), MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&time))) return;
    calendar_.dateChangedByUser(*next);
  }

  std::optional<base::Date> shownDate() const {
    SYSTEMTIME time{};
    if (!SendMessageW(window(), MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(&time))) {
      return std::nullopt;
    }
    return fromSystemTime(time);
  }

  void mirrorDate() {
    if (shownDate() == calendar_.date()) return;
    SYSTEMTIME time = toSystemTime(calendar_.date());
    SendMessageW(window(), MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&time));
  }

  MonthCalendar& calendar_;
};

}  // namespace

std::unique_ptr<NativeControl> makeNativeMonthCalendar(MonthCalendar& calendar, FormWindow& form) {
  return std::make_unique<NativeMonthCalendar>(calendar, form);
}

}  // namespace ui::win32
