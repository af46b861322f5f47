// What the program does with a failure caught at a window's handler
// boundary: it appends a line to error.log in the program folder (date and
// time, window, handler, message, separated by tabs) and tells the user in
// a few Japanese words, through the speech object, or in a message box when
// there is none. While one failure is being told, a further one is logged
// only, so a failing timer cannot pile up boxes.
#pragma once

#include <string>

#include "app/core/application.h"
#include "platform/clock.h"
#include "ui/failure.h"
#include "ui/host.h"

namespace app::core {

inline constexpr std::u16string_view kFailureLogName = u"error.log";

// "エラーが発生しました。" and the short reason for the kind of failure.
std::u16string failureNotice(const ui::Failure& failure);

// The log line: "2001/07/31 09:05:00<TAB>window<TAB>handler<TAB>message".
std::u16string failureLogLine(const platform::LocalTime& at, const ui::Failure& failure);

class FailureLog final : public ui::FailureReporter {
 public:
  FailureLog(Application& app, ui::Host& host) : app_(app), host_(host) {}
  void report(const ui::Failure& failure) override;

 private:
  Application& app_;
  ui::Host& host_;
  bool telling_ = false;
};

}  // namespace app::core
