// The first day of the week for the week totals (1 = Sunday ... 7 =
// Saturday), kept in default_week.dat beside the program.
#pragma once

#include <string>
#include <string_view>

namespace app::accounts {

// The day from the file's text: the whole part of the number leading its
// first line; anything outside 1-7 (or no number) is Sunday, 1.
int parseWeekStart(std::u16string_view text);

class WeekStart {
 public:
  WeekStart() = default;
  explicit WeekStart(std::u16string path) : path_(std::move(path)) {}

  // Reads the file (1 when it is missing) and remembers the value read.
  void read();
  // Writes the file when the day changed since reading or the file is
  // missing. False when that write failed.
  [[nodiscard]] bool save() const;

  int day = 1;  // WeekStartDay

 private:
  std::u16string path_;
  int dayAsRead_ = 1;
};

}  // namespace app::accounts
