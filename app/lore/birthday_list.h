// The month's birthdays of joshiana.dat: lines of "name,birth date[,...]"
// with the date in a form the system reads ("1980/04/12").
#pragma once

#include <string>
#include <vector>

namespace app::lore {

// "m月", CR LF, then, in file order, one line for each person born in
// `month`: the name, "　", the birth date as "yyyy年m月d日", "（", the age
// reached in `year`, "歳）", CR LF. Lines without a readable date are
// skipped.
std::u16string monthlyBirthdays(const std::vector<std::u16string>& lines, int year, int month);

}  // namespace app::lore
