// The time window "予定時間": 48 times of day; Enter takes the selected one,
// Esc closes it without a choice.
#pragma once

#include <optional>
#include <string>

#include "ui/form.h"

namespace app::main {

class TimeWindow : public ui::Form {
 public:
  explicit TimeWindow(ui::Host& host);

  ui::ListBox timeList{*this, u"timeList"};

  // The entry taken with Enter; nothing when the window closed otherwise.
  const std::optional<std::u16string>& taken() const { return taken_; }

 private:
  std::optional<std::u16string> taken_;
};

}  // namespace app::main
