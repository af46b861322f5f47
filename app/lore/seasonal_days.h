// The twenty-four solar terms and the traditional seasonal days of a month,
// dated by a fixed linear formula per row (no astronomy).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace app::lore {

// One row; every cell is text, numbers with "." as the decimal point.
struct SeasonalRow {
  std::u16string_view name;
  std::u16string_view reading;
  std::u16string_view month;
  std::u16string_view baseDay;
  std::u16string_view yearlyRate;
  std::u16string_view correction;
  std::u16string_view kind;  // "s" solar term, "z" seasonal day
};

inline constexpr std::array<SeasonalRow, 36> kSeasonalTable = {{
    {u"小寒", u"しょうかん", u"1", u"6.3765", u"0.242778", u"0.0046", u"s"},
    {u"冬の土用", u"ふゆのどよう", u"1", u"18.1552", u"0.242770", u"0", u"z"},
    {u"大寒", u"だいかん", u"1", u"21.1027", u"0.242765", u"0.0019", u"s"},
    {u"節分", u"せつぶん", u"2", u"3.8693", u"0.242713", u"0", u"z"},
    {u"立春", u"りっしゅん", u"2", u"4.8693", u"0.242713", u"0", u"s"},
    {u"雨水", u"うすい", u"2", u"19.7062", u"0.242627", u"0", u"s"},
    {u"啓蟄", u"けいちつ", u"3", u"6.3968", u"0.242512", u"0", u"s"},
    {u"春の彼岸の入", u"はるのひがんのいり", u"3", u"21.4471", u"0.242377", u"-3", u"z"},
    {u"春分", u"しゅんぶん", u"3", u"21.4471", u"0.242377", u"0", u"s"},
    {u"清明", u"せいめい", u"4", u"5.6257", u"0.242231", u"0.0023", u"s"},
    {u"春の土用", u"はるのどよう", u"4", u"17.8647", u"0.242113", u"0", u"z"},
    {u"穀雨", u"こくう", u"4", u"20.9375", u"0.242083", u"0", u"s"},
    {u"八十八夜", u"はちじゅうはちや", u"5", u"4.8693", u"0.242713", u"88", u"z"},
    {u"立夏", u"りっか", u"5", u"6.3771", u"0.241945", u"0", u"s"},
    {u"小満", u"しょうまん", u"5", u"21.9300", u"0.241825", u"0", u"s"},
    {u"芒種", u"ぼうしゅ", u"6", u"6.5733", u"0.241731", u"0", u"s"},
    {u"入梅", u"にゅうばい", u"6", u"11.8029", u"0.241706", u"0", u"z"},
    {u"夏至", u"げし", u"6", u"22.2776", u"0.241669", u"-0.0029", u"s"},
    {u"半夏生", u"はんげしょう", u"7", u"2.7644", u"0.241647", u"0", u"z"},
    {u"小暑", u"しょうしょ", u"7", u"8.0091", u"0.241642", u"0", u"s"},
    {u"夏の土用", u"なつのどよう", u"7", u"20.5896", u"0.241649", u"0", u"z"},
    {u"大暑", u"たいしょ", u"7", u"23.7317", u"0.241654", u"0", u"s"},
    {u"立秋", u"りっしゅう", u"8", u"8.4102", u"0.241703", u"0", u"s"},
    {u"処暑", u"しょしょ", u"8", u"24.0125", u"0.241786", u"0", u"s"},
    {u"二百十日", u"にひゃくとおか", u"9", u"4.8693", u"0.242713", u"210", u"z"},
    {u"白露", u"はくろ", u"9", u"8.5120", u"0.241898", u"0.0066", u"s"},
    {u"二百二十日", u"にひゃくはつか", u"9", u"4.8693", u"0.242713", u"220", u"z"},
    {u"秋の彼岸の入", u"あきのひがんのいり", u"9", u"23.8896", u"0.242032", u"-3", u"z"},
    {u"秋分", u"しゅうぶん", u"9", u"23.8896", u"0.242032", u"0", u"s"},
    {u"寒露", u"かんろ", u"10", u"9.1353", u"0.242179", u"0.0061", u"s"},
    {u"秋の土用", u"あきのどよう", u"10", u"21.2361", u"0.242298", u"0", u"z"},
    {u"霜降", u"そうこう", u"10", u"24.2484", u"0.242328", u"0.0003", u"s"},
    {u"立冬", u"りっとう", u"11", u"8.2373", u"0.242469", u"0.0023", u"s"},
    {u"小雪", u"しょうせつ", u"11", u"23.1189", u"0.242592", u"0", u"s"},
    {u"大雪", u"たいせつ", u"12", u"7.9166", u"0.242689", u"-0.0014", u"s"},
    {u"冬至", u"とうじ", u"12", u"22.6587", u"0.242752", u"0", u"s"},
}};

// The line of `row` (0 ... 36) for `year` when `filter` selects it: a month
// number "1" ... "12" selects that month's rows, "s" or "z" a kind, "a" every
// row. Example: "立春（りっしゅん） 2024年2月4日". A row not selected, row 36 (no
// such row) and a year that is no number give the empty string.
std::u16string seasonalDayLine(std::u16string_view year, std::u16string_view filter, int row);

}  // namespace app::lore
