// The birth flower of each day, the flowers of each month and the birth
// stones, from three comma-separated files beside the program:
//   bflower.dat  month,day,first text,second text
//   mflower.dat  a label, then twelve texts for months 1 to 12
//   bstone.dat   month,first text,second text
// Month and day are the integer parts of their values; a later line for the
// same month (and day) replaces an earlier one; a line whose month or day is
// out of range is skipped.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace app::lore {

class BirthFlowers {
 public:
  // Reads the three files; a missing file leaves its texts empty.
  static BirthFlowers read(std::u16string_view bflowerPath, std::u16string_view mflowerPath,
                           std::u16string_view bstonePath);

  void addDayFlowers(const std::vector<std::u16string>& lines);
  void addMonthFlowers(const std::vector<std::u16string>& lines);
  void addBirthStones(const std::vector<std::u16string>& lines);

  // "誕生花": the day's first text, CR LF, second text, CR LF; empty for a
  // day no line names.
  std::u16string dayText(int month, int day) const;
  // "誕生月花": line 1's text of the month, CR LF; then for lines 2 to 4 their
  // label, CR LF, their text of the month, CR LF.
  std::u16string monthText(int month) const;
  // "誕生石": the month's first text, CR LF, second text, CR LF.
  std::u16string stoneText(int month) const;

 private:
  std::array<std::array<std::u16string, 32>, 13> days_;  // [month][day]
  std::vector<std::vector<std::u16string>> monthLines_;  // the first four lines' fields
  std::array<std::u16string, 13> stones_;                // [month]
};

}  // namespace app::lore
