// Everything the calendar lore window shows for one date and region.
#pragma once

#include <string>

#include "app/lore/lore_libraries.h"
#include "app/lore/regions.h"
#include "base/dates.h"

namespace app::lore {

struct LoreFields {
  std::u16string imperialYear;  // 高貴
  std::u16string eraYear;       // 元号
  std::u16string oldDate;       // 旧暦
  std::u16string sixDayName;    // 六曜
  std::u16string seasonalDays;  // 二十四節気と雑説
  std::u16string yearCycle;     // 年の干支
  std::u16string monthCycle;    // 月の干支
  std::u16string dayCycle;      // 日の干支
  std::u16string moonAge;       // 月齢
  std::u16string moonrise;      // 月の出
  std::u16string moonset;       // 月の入り
  std::u16string sunrise;       // 日の出
  std::u16string sunset;        // 日の入り
  std::u16string dawn;          // 夜明け
  std::u16string dusk;          // 夕暮れ
};

// The lore of the date; the sun and moon times are those of `region`, or
// "--:--" when there is none. A library that cannot be used leaves its fields
// empty (the times "--:--") and says why in its failure().
LoreFields loreFieldsFor(const base::Date& date, const Region* region, LoreLibraries& libraries);

}  // namespace app::lore
