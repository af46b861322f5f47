// Which of the twenty-four solar terms or seasonal days begins on a date, and
// at what hour: a term begins when the sun's longitude reaches its degree.
#pragma once

namespace koyomi {

// Term indices: 0 土用, 1 小寒, 2 大寒, 3 立春, 4 雨水, 5 啓蟄, 6 春分, 7 清明,
// 8 穀雨, 9 立夏, 10 小満, 11 芒種, 12 入梅, 13 夏至, 14 半夏, 15 小暑, 16 大暑,
// 17 立秋, 18 処暑, 19 白露, 20 秋分, 21 寒露, 22 霜降, 23 立冬, 24 小雪,
// 25 大雪, 26 冬至; 27 none.
inline constexpr int kNoTerm = 27;

struct SolarTerm {
  int index = kNoTerm;
  double hour = 0.0;  // hours after 0 h JST at which it begins; 0 when none
};

// The term index of a whole degree of the sun's longitude (0 ... 360), or
// kNoTerm when no term begins there.
int termIndexOfDegree(int degree);

// The term that begins during the day of day number K (0 h to 24 h JST).
// Every whole degree the sun crosses that day is looked at in order; the
// first that begins a term is reported. (Near perihelion the sun crosses two
// degrees on some days; a term on the first of them must not be lost.)
SolarTerm solarTermOfDay(double dayNumber);

}  // namespace koyomi
