// The calendar lore window: F5 opens "六曜"; a date typed after Enter in its
// calendar fills every field, and the fields hold what the program's own
// libraries (Rokudll2.dll, koyomi1.dll beside it) give for that date at the
// default region of the shipped ido.dat (line 61, Tokyo).
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

#include "cases.h"
#include "check.h"
#include "dayleaf.h"
#include "files.h"
#include "koyomi/koyomi1/koyomi1.h"
#include "roku/getroku.h"
#include "speech_log.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// The lore window's controls by their index: the calendar, then a label and
// its field for each of the fifteen fields.
enum LoreField : int {
  // The order is that of the window and is used in arithmetic: fieldControl computes a control
  // index from it, the six times are reached as kMoonrise + i, and the Tab loop runs from kEraYear
  // to kDusk.
  kImperialYear,
  kEraYear,
  kOldDate,
  kSixDayName,
  kSeasonalDays,
  kYearCycle,
  kMonthCycle,
  kDayCycle,
  kMoonAge,
  kMoonrise,
  kMoonset,
  kSunrise,
  kSunset,
  kDawn,
  kDusk,
};
constexpr int kLoreCalendar = 0;
// The calendar is 0 and each field follows its label, so the first field is control 2 and the
// last, kDusk with value 14, is control 30. The label is always one less.
constexpr int fieldControl(LoreField field) {
  return 2 + 2 * field;
}

// Code page 932 never gives more UTF-16 units than it has bytes, so a buffer of that size is
// enough and is cut to the real length afterwards. A failed conversion gives an empty string.
std::u16string fromCodePage(const std::string& bytes) {
  std::wstring wide(bytes.size(), L'\0');
  const int n = MultiByteToWideChar(932, 0, bytes.data(), static_cast<int>(bytes.size()),
                                    wide.data(), static_cast<int>(wide.size()));
  return std::u16string(wide.begin(), wide.begin() + std::max(n, 0));
}

// A spoken text as the speech log holds it: CR LF as the two characters "\n".
std::string inSpeechLog(const std::u16string& text) {
  std::string flat = utf8(text);
  // Each round replaces one CR LF with a backslash and an n, which cannot form a new CR LF, so the
  // loop ends.
  for (size_t at; (at = flat.find("\r\n")) != std::string::npos;) flat.replace(at, 2, "\\n");
  return flat;
}

std::u16string number(int n) {
  const std::string s = std::to_string(n);
  return std::u16string(s.begin(), s.end());
}

// What the libraries beside the program give for one date.
struct LibraryLore {
  std::u16string sixDayName;
  std::u16string oldDate;  // "閏2月1日"
  std::u16string moonAge;
  std::u16string times[6];  // moonrise, moonset, sunrise, sunset, dawn, dusk
};

// "h:mm" of a packed time, "--:--" outside 0 ... 90000.
std::u16string packedTime(double packed) {
  // Written as a negated range so that NaN, for which each comparison is false, also gives
  // "--:--".
  if (!(packed >= 0 && packed < 90000)) return u"--:--";
  // The whole thousands are hours and the rest thousandths of an hour: 5500 is 5 hours and 500
  // thousandths, or 5:30.
  const int thousandths = static_cast<int>(packed);
  int hours = thousandths / 1000;
  int minutes = static_cast<int>(std::nearbyint((thousandths % 1000) * 60 / 1000.0));
  // Rounding can reach a full hour: 5999 gives 59.94 minutes, rounded to 60, and must read 6:00
  // instead of 5:60.
  if (minutes == 60) minutes = 0, ++hours;
  return number(hours) + u":" + (minutes < 10 ? u"0" : u"") + number(minutes);
}

// The same order as the fields of ido.dat and the first arguments of setset.
struct Place {
  double latitude, longitude, height;
};

// Line 61 of the installed ido.dat: its first three fields are plain ASCII
// numbers.
Place defaultRegion(const fs::path& folder) {
  std::istringstream lines(readFile(folder / L"ido.dat").value_or(""));
  std::string line;
  for (int n = 0; n <= 61 && std::getline(lines, line);) {
    if (!line.empty() && line != "\r") ++n;
  }
  Place place{};
  // Reads the three numbers and ignores the rest of the line. If nothing can be read the place
  // stays at zero, which the latitude check in libraryLore catches.
  std::sscanf(line.c_str(), "%lf,%lf,%lf", &place.latitude, &place.longitude, &place.height);
  return place;
}

// Asks the installed libraries directly, so the expected values come from the same source as the
// window's. Differences then point to how the program calls them or shows their results.
LibraryLore libraryLore(const fs::path& folder, int year, int month, int day) {
  LibraryLore lore;
  // Loaded by full path, so the copies in the program folder are tested and not others on the
  // search path.
  HMODULE roku = LoadLibraryW((folder / L"Rokudll2.dll").c_str());
  HMODULE koyomi = LoadLibraryW((folder / L"koyomi1.dll").c_str());
  require(roku != nullptr && koyomi != nullptr, "Rokudll2.dll and koyomi1.dll are installed");
  auto symbol = [](HMODULE module, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(module, name));
  };
  const auto getroku = reinterpret_cast<decltype(&::Getroku)>(symbol(roku, "Getroku"));
  // The leading :: is needed: inside its own initializer the new local name already hides the
  // function declared in the header.
  const auto setset = reinterpret_cast<decltype(&::setset)>(symbol(koyomi, "setset"));
  const auto geturei = reinterpret_cast<decltype(&::geturei)>(symbol(koyomi, "geturei"));
  const auto moon = reinterpret_cast<decltype(&::moon)>(symbol(koyomi, "moon"));
  const auto sun = reinterpret_cast<decltype(&::sun)>(symbol(koyomi, "sun"));
  // GetProcAddress gives null for a missing export, so this must come before the first call.
  require(getroku && setset && geturei && moon && sun, "the libraries export their functions");

  // Ten characters of date, two spaces and the terminator fill the 13 bytes: "2023/03/22  ".
  char date[13] = {};
  std::snprintf(date, sizeof date, "%04d/%02d/%02d  ", year, month, day);
  char result[13] = {};
  getroku(date, result);
  const std::u16string field = fromCodePage(result);  // "友引閏 02/01"
  // The positions count UTF-16 units: 0 and 1 the day name, 2 the leap mark, 4 and 5 the month, 7
  // and 8 the day. In the example these are 友引, 閏, 02 and 01.
  lore.sixDayName = field.substr(0, 2);
  // Going through a number drops the leading zero, as the window shows 2月 and not 02月.
  const int oldMonth = std::stoi(utf8(field.substr(4, 2)));
  const int oldDay = std::stoi(utf8(field.substr(7, 2)));
  lore.oldDate =
      (field[2] == u'閏' ? u"閏" : u"") + number(oldMonth) + u"月" + number(oldDay) + u"日";

  const Place place = defaultRegion(folder);
  require(place.latitude > 35 && place.latitude < 36, "line 61 of ido.dat is Tokyo");
  // Must come before geturei, moon and sun: they take only the number of the wanted value and work
  // on the place and date set here.
  setset(place.latitude, place.longitude, place.height, year, month, day);
  char age[16];
  std::snprintf(age, sizeof age, "%.1f", geturei(12));
  lore.moonAge = std::u16string(age, age + std::strlen(age));
  // The order has to match LibraryLore::times, and through it the fields from kMoonrise to kDusk.
  const double packed[6] = {moon(1), moon(2), sun(1), sun(2), sun(4), sun(5)};
  for (int i = 0; i < 6; ++i) lore.times[i] = packedTime(packed[i]);
  // Released only now, when all results have been copied into strings and no library function is
  // called any more.
  FreeLibrary(koyomi);
  FreeLibrary(roku);
  return lore;
}

// Presses Enter in the lore window's calendar and types the date into the
// prompt.
void moveTo(ProgramWindow& lore, const Process& dayleaf, std::u16string_view typed) {
  lore.press({VK_RETURN});
  std::optional<ProgramWindow> prompt = ProgramWindow::waitFor(dayleaf, L"dayleaf");
  require(prompt.has_value(), "Enter in the calendar asks for a date");
  prompt->type(typed);
  prompt->press({VK_RETURN});
  // Waits for the prompt to be gone, so the caller's next keys do not land in it.
  require(waitUntil([&] { return !prompt->exists(); }), "the prompt closes");
}

// Puts both the shown and the expected text in the message, so a failure can be understood from
// the log alone.
void expectField(const ProgramWindow& lore, LoreField field, const std::u16string& expected,
                 const std::string& what) {
  const std::u16string shown = lore.text(fieldControl(field));
  expect(shown == expected, what + ": " + utf8(shown) + " (expected " + utf8(expected) + ")");
}

// Checks nine of the fifteen fields, those the two libraries supply. The years, the seasonal days
// and the cycles are compared with fixed texts by the caller.
void expectLibraryFields(const ProgramWindow& lore, const LibraryLore& expected) {
  expectField(lore, kSixDayName, expected.sixDayName, "六曜 from Rokudll2");
  expectField(lore, kOldDate, expected.oldDate, "旧暦 from Rokudll2");
  expectField(lore, kMoonAge, expected.moonAge, "月齢 from koyomi1");
  const char* labels[] = {"月の出", "月の入り", "日の出", "日の入り", "夜明け", "夕暮れ"};
  for (int i = 0; i < 6; ++i) {
    expectField(lore, static_cast<LoreField>(kMoonrise + i), expected.times[i],
                std::string(labels[i]) + " from koyomi1");
  }
}

// False as well when the control gives no date, so it can be polled with waitUntil.
bool calendarShows(const ProgramWindow& window, int year, int month, int day) {
  const auto shown = window.calendarDate(kLoreCalendar);
  return shown && shown->wYear == year && shown->wMonth == month && shown->wDay == day;
}

// Checks two dates in the same window, so that fields left over from the first would show at the
// second, and then walks through the fields with Tab to hear each one.
void loreWindowShowsTheLoreOfATypedDate(const fs::path& folder) {
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  require(waitUntil([] { return !spokenTexts().empty(); }), "dayleaf reads today first");
  require(waitUntil([&] { return main.focusedControl() == dayleaf::kCalendar; }),
          "the main window's calendar has the focus");

  main.press({VK_F5});
  std::optional<ProgramWindow> lore = ProgramWindow::waitFor(dayleaf, L"六曜");
  require(lore.has_value(), "F5 opens the window \"六曜\"");
  require(waitUntil([&] { return lore->focusedControl() == kLoreCalendar; }),
          "its calendar has the focus");

  // The first day of the leap 2nd month of 2023, a 友引.
  moveTo(*lore, dayleaf, u"20230322");
  require(waitUntil([&] { return calendarShows(*lore, 2023, 3, 22); }),
          "the calendar moves to 2023-03-22");
  expect(waitUntil([] { return wasSaid("2023年3月22日水曜日"); }), "the date is read out");
  // The imperial year is the common year plus 660: 2023 gives 2683, and 1912 below gives 2572.
  expectField(*lore, kImperialYear, u"2683年", "高貴");
  expectField(*lore, kEraYear, u"令和5年", "元号");
  expectField(*lore, kOldDate, u"閏2月1日", "旧暦");
  expectField(*lore, kSixDayName, u"友引", "六曜");
  expectField(
      *lore, kSeasonalDays,
      u"啓蟄（けいちつ） 2023年3月6日\r\n春の彼岸の入（はるのひがんのいり） 2023年3月18日\r\n"
      u"春分（しゅんぶん） 2023年3月21日\r\n",
      "二十四節気と雑説");
  expectField(*lore, kYearCycle, u"癸卯（みずのと う）", "年の干支");
  expectField(*lore, kMonthCycle, u"丙辰（ひのえ たつ）", "月の干支");
  expectField(*lore, kDayCycle, u"己卯（つちのと う）", "日の干支");
  expectLibraryFields(*lore, libraryLore(folder, 2023, 3, 22));

  // The first day of 大正.
  moveTo(*lore, dayleaf, u"19120730");
  require(waitUntil([&] { return calendarShows(*lore, 1912, 7, 30); }),
          "the calendar moves to 1912-07-30");
  // 1912-07-30 is also the last day of the era before, so this fixes which name the boundary day
  // gets.
  expectField(*lore, kEraYear, u"大正1年", "元号");
  expectField(*lore, kImperialYear, u"2572年", "高貴");
  expectField(*lore, kDayCycle, u"丁未（ひのと ひつじ）", "日の干支");
  expectLibraryFields(*lore, libraryLore(folder, 1912, 7, 30));

  // The calendar still has the focus after the prompt, so the first Tab reaches the first field.
  lore->press({VK_TAB});
  expect(waitUntil([&] { return lore->focusedControl() == fieldControl(kImperialYear); }),
         "Tab goes to the first field");
  expect(waitUntil([] { return wasSaid("高貴\\n2572年"); }), "the field says its label and text");
  // The rest in turn, as a user reads the window: label, CR LF, text.
  for (int f = kEraYear; f <= kDusk; ++f) {
    const int control = fieldControl(static_cast<LoreField>(f));
    lore->press({VK_TAB});
    // The label is the control just before the field. It is taken from the window, so the spoken
    // text is compared with what is really shown.
    const std::string label = utf8(lore->text(control - 1));
    expect(waitUntil([&] { return lore->focusedControl() == control; }), "Tab goes to " + label);
    // A field of several lines holds CR LF of its own, so the joined text goes through inSpeechLog
    // as a whole.
    const std::string heard = inSpeechLog(lore->text(control - 1) + u"\r\n" + lore->text(control));
    expect(waitUntil([&] { return wasSaid(heard); }), label + " says its label and text");
  }

  lore->press({VK_ESCAPE});
  expect(waitUntil([&] { return !lore->exists(); }), "Esc closes the window");
  dayleaf::closeByMenu(main, dayleaf);
}

// Asks for 29 February, a day only leap years have, typed with 2024 so that the date exists.
void birthFlowerWindowShowsTheShippedTexts(const fs::path& folder) {
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  require(waitUntil([] { return !spokenTexts().empty(); }), "dayleaf reads today first");
  require(waitUntil([&] { return main.focusedControl() == dayleaf::kCalendar; }),
          "the main window's calendar has the focus");

  main.press(withCtrl(VK_F5));
  std::optional<ProgramWindow> flowers = ProgramWindow::waitFor(dayleaf, L"誕生花");
  require(flowers.has_value(), "Ctrl+F5 opens the window \"誕生花\"");
  flowers->press({VK_RETURN});
  std::optional<ProgramWindow> prompt = ProgramWindow::waitFor(dayleaf, L"dayleaf");
  require(prompt.has_value(), "Enter in the calendar asks for a date");
  prompt->type(u"20240229");
  prompt->press({VK_RETURN});
  // The texts are controls 2, 4 and 6. This one is awaited because it changes after the prompt is
  // answered; the two below are then read at once.
  expect(waitUntil([&] { return flowers->text(2) == u"アーモンド\r\n希望\r\n"; }),
         "the birth flower of 29 February from bflower.dat");
  // The month's texts go on after this, so only their beginning is compared.
  expect(flowers->text(4).starts_with(u"ウメ\r\n"), "the month's flowers from mflower.dat");
  expect(flowers->text(6).starts_with(u"アメシスト"), "the month's stone from bstone.dat");
  expect(waitUntil([] { return wasSaid("誕生花の 日付の選択 \\n\\n2024年  2月  29日 木曜日"); }),
         "the date is read out");
  flowers->press({VK_ESCAPE});
  expect(waitUntil([&] { return !flowers->exists(); }), "Esc closes the window");
  dayleaf::closeByMenu(main, dayleaf);
}

constexpr Case kCases[] = {
    {"lore_window_shows_the_lore_of_a_typed_date", loreWindowShowsTheLoreOfATypedDate},
    {"birth_flower_window_shows_the_shipped_texts", birthFlowerWindowShowsTheShippedTexts},
};

}  // namespace

// Gives the caller a view of the constant table without copying it.
std::span<const Case> loreCases() {
  return kCases;
}

}  // namespace e2e
