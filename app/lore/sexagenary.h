// Names of the sixty-name cycle of the ten heavenly stems and twelve earthly
// branches for the year, month and day of a civil date, with their readings.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace app::lore {

inline constexpr std::array<std::u16string_view, 10> kHeavenlyStems = {
    u"甲", u"乙", u"丙", u"丁", u"戊", u"己", u"庚", u"辛", u"壬", u"癸"};

inline constexpr std::array<std::u16string_view, 12> kEarthlyBranches = {
    u"子", u"丑", u"寅", u"卯", u"辰", u"巳", u"午", u"未", u"申", u"酉", u"戌", u"亥"};

// "（" + stem reading + " " + branch reading + "）"; a name outside the tables
// contributes an empty reading.
std::u16string cycleReading(std::u16string_view stem, std::u16string_view branch);

// Year, month and day entries joined by ",", each stem + branch + reading,
// e.g. "甲辰（きのえ たつ）,丙寅（ひのえ とら）,甲子（きのえ ね）". Arguments are
// decimal text. An entry that cannot be named (a year or month that is no
// number, a day that does not exist) is empty; the three entries are always
// there, so the result always splits into three fields.
std::u16string sexagenaryNames(std::u16string_view year, std::u16string_view month,
                               std::u16string_view day);

}  // namespace app::lore
