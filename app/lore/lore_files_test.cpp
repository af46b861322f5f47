// The region, flower, stone and birthday files: the readers, and the files
// that ship beside the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "app/lore/birth_flowers.h"
#include "app/lore/birthday_list.h"
#include "app/lore/regions.h"
#include "base/files.h"
#include "base/text.h"

namespace app::lore {
namespace {

// Full path of a file in the shipped data folder, which the build names through the SHIPPED_DATA
// macro.
std::u16string shipped(const char* name) {
  return base::fromUtf8(SHIPPED_DATA) + base::kPathSeparator + base::fromUtf8(name);
}

// Six lines go in and four regions come out: the empty line and the one of blanks are dropped
// without using up an index, so the Tokyo line, fourth in the input, becomes entry 1.
TEST(Regions, NonEmptyLinesNumberedFromZero) {
  const RegionTable table =
      parseRegionTable({u"43.0642,141.3469,17,札幌", u"", u"  ",
                        u"35.6895, 139.6917,40m,東京,extra", u"34.5", u"x,y,z,名前"});
  ASSERT_EQ(table.size(), 4u);
  EXPECT_EQ(table[0].latitude, 43.0642);
  EXPECT_EQ(table[0].longitude, 141.3469);
  EXPECT_EQ(table[0].height, 17);
  EXPECT_EQ(table[0].name, u"札幌");
  EXPECT_EQ(table[1].longitude, 139.6917);  // the leading number of each field
  EXPECT_EQ(table[1].height, 40);
  EXPECT_EQ(table[1].name, u"東京");
  EXPECT_EQ(table[2].latitude, 34.5);  // missing fields are 0 and no name
  EXPECT_EQ(table[2].name, u"");
  // A field that does not begin with a number reads as 0, and the line still counts as a region.
  EXPECT_EQ(table[3].latitude, 0);
  // The list shows the index plus one, so entry 1 appears as "2".
  EXPECT_EQ(regionListEntry(1, table[1]), u"2 東京");
}

TEST(Regions, AtMost1001AreRead) {
  const RegionTable table = parseRegionTable(std::vector<std::u16string>(1500, u"35,139,0,x"));
  EXPECT_EQ(table.size(), kMaxRegions);
}

// The file holds a number counted from one and the program an index counted from zero. "3.7" is
// cut to 3 and gives 2, and " 5x" gives 4 from its leading number, with the second line ignored.
// No line, no number, zero and negative values give the default 61. The huge value ends at 1001,
// one past the last index of the largest table, so it selects no region.
TEST(Regions, ChosenIndexIsTheValueMinusOneOrTheDefault) {
  struct Case {
    std::vector<std::u16string> lines;
    int index;
  } cases[] = {
      {{}, 61},
      {{u""}, 61},
      {{u"0"}, 61},
      {{u"-5"}, 61},
      {{u"abc"}, 61},
      {{u"1"}, 0},
      {{u"62"}, 61},
      {{u"3.7"}, 2},
      {{u" 5x", u"9"}, 4},
      {{u"1001"}, 1000},
      {{u"99999999999"}, 1001},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parseRegionIndex(c.lines), c.index)
        << (c.lines.empty() ? "(no line)" : base::toUtf8(c.lines[0]));
  }
}

TEST(Regions, ChosenIndexFileRoundTrip) {
  const auto folder = std::filesystem::temp_directory_path() / "dayleaf_region_index";
  std::filesystem::create_directories(folder);
  const std::u16string path = base::fromPath(folder / "idoset.dat");
  // A file left by an earlier run would hide the missing-file case checked next.
  base::removeFile(path);
  EXPECT_EQ(readRegionIndex(path), kDefaultRegionIndex);  // no file
  ASSERT_TRUE(writeRegionIndex(path, 4));
  // Index 4 is stored as 5, and reading takes the one off again.
  EXPECT_EQ(base::readBytes(path), "5\r\n");
  EXPECT_EQ(readRegionIndex(path), 4);
  std::filesystem::remove_all(folder);
}

TEST(Regions, ShippedListHasTokyoAsTheDefault) {
  const auto table = readRegionTable(shipped("ido.dat"));
  ASSERT_TRUE(table.has_value());
  // Must stop the test on failure, because the next line indexes the table without a check.
  ASSERT_GT(table->size(), static_cast<size_t>(kDefaultRegionIndex));
  EXPECT_EQ((*table)[kDefaultRegionIndex].name, u"東京（東京都）");
  for (const Region& r : *table) {
    // Japan, from Hateruma to Wakkanai and from Yonaguni to Nemuro.
    EXPECT_TRUE(r.latitude > 24 && r.latitude < 46 && r.longitude > 122 && r.longitude < 146)
        << base::toUtf8(r.name);
    EXPECT_FALSE(r.name.empty());
  }
  // Written in the code page with CR LF, as the program's files are.
  const auto bytes = base::readBytes(shipped("ido.dat"));
  ASSERT_TRUE(bytes.has_value());
  // These bytes are the UTF-8 byte order mark, which a file in the code page must not have.
  EXPECT_EQ(bytes->find("\xEF\xBB\xBF"), std::string::npos);
  // Equal counts reveal a line end that has lost its CR or its LF.
  EXPECT_EQ(std::count(bytes->begin(), bytes->end(), '\n'),
            std::count(bytes->begin(), bytes->end(), '\r'));
}

TEST(BirthFlowers, DayMonthAndStoneTexts) {
  BirthFlowers flowers;
  // Two lines name January 1 and the later one replaces the earlier. "2.9,3.5" counts as February
  // 3, since both numbers are cut to whole ones. Month 13, month 0, day 32 and the line without
  // fields are skipped, while February 29 is accepted.
  flowers.addDayFlowers({u"1,1,フクジュソウ,幸せを招く", u"2,29,アーモンド", u"2.9,3.5,ウメ,高潔",
                         u"1,1,スノードロップ,希望", u"13,1,x,y", u"0,1,x,y", u"4,32,x,y", u"abc"});
  EXPECT_EQ(flowers.dayText(1, 1), u"スノードロップ\r\n希望\r\n");  // the later line holds
  // The missing meaning still gives its own empty line, so a day's text keeps two lines.
  EXPECT_EQ(flowers.dayText(2, 29), u"アーモンド\r\n\r\n");
  EXPECT_EQ(flowers.dayText(2, 3), u"ウメ\r\n高潔\r\n");  // integer parts
  EXPECT_EQ(flowers.dayText(1, 2), u"");                  // a day no line names
  EXPECT_EQ(flowers.dayText(13, 1), u"");

  // Here the months are columns: the first cell of a line is its label and cell m belongs to month
  // m. The first line's label is not shown, and the fifth line is ignored.
  flowers.addMonthFlowers({u"誕生月花,スイセン,ウメ", u"花言葉,自己愛,高潔", u"英名,Narcissus",
                           u"ほか,ツバキ,フリージア", u"五行目,x,y"});
  EXPECT_EQ(flowers.monthText(1),
            u"スイセン\r\n花言葉\r\n自己愛\r\n英名\r\nNarcissus\r\nほか\r\nツバキ\r\n");
  // The 英名 line has no second value, so February gets the label followed by an empty line.
  EXPECT_EQ(flowers.monthText(2), u"ウメ\r\n花言葉\r\n高潔\r\n英名\r\n\r\nほか\r\nフリージア\r\n");

  flowers.addBirthStones({u"1,ガーネット,真実", u"12,ターコイズ,成功", u"13,x,y"});
  EXPECT_EQ(flowers.stoneText(1), u"ガーネット\r\n真実\r\n");
  EXPECT_EQ(flowers.stoneText(12), u"ターコイズ\r\n成功\r\n");
  EXPECT_EQ(flowers.stoneText(2), u"");
}

// Files that cannot be read are no error for the reader: it returns an object whose lookups give
// empty texts.
TEST(BirthFlowers, MissingFilesLeaveTheTextsEmpty) {
  const BirthFlowers flowers =
      BirthFlowers::read(u"/nonexistent/b.dat", u"/nonexistent/m.dat", u"/nonexistent/s.dat");
  EXPECT_EQ(flowers.dayText(1, 1), u"");
  EXPECT_EQ(flowers.monthText(1), u"");
  EXPECT_EQ(flowers.stoneText(1), u"");
}

TEST(BirthFlowers, ShippedFilesNameEveryDayAndMonth) {
  const BirthFlowers flowers =
      BirthFlowers::read(shipped("bflower.dat"), shipped("mflower.dat"), shipped("bstone.dat"));
  for (int month = 1; month <= 12; ++month) {
    // 2024 is a leap year, so the loop covers February 29 as well, 366 days in all.
    const std::chrono::year_month_day_last last{std::chrono::year{2024} /
                                                std::chrono::month{static_cast<unsigned>(month)} /
                                                std::chrono::last};
    const int days = static_cast<int>(static_cast<unsigned>(last.day()));
    for (int day = 1; day <= days; ++day) {
      const std::u16string text = flowers.dayText(month, day);
      const auto lines = base::splitLines(text);
      EXPECT_TRUE(lines.size() == 2 && !lines[0].empty() && !lines[1].empty())
          << month << "/" << day << ": " << base::toUtf8(text);
    }
    // Seven lines are the flower's name plus three pairs of label and value: 1 + 3 * 2.
    EXPECT_EQ(base::splitLines(flowers.monthText(month)).size(), 7u) << month;
    EXPECT_EQ(base::splitLines(flowers.stoneText(month)).size(), 2u) << month;
  }
  EXPECT_EQ(flowers.dayText(1, 1), u"フクジュソウ\r\n幸せを招く\r\n");
  EXPECT_EQ(flowers.stoneText(4), u"ダイヤモンド（金剛石）\r\n清浄無垢・永遠の絆\r\n");
}

TEST(BirthdayList, MonthsBirthdaysWithTheAgeReached) {
  // Covers three ways of writing a date: padded with slashes, unpadded, and with 年月日. The line
  // with only a name and the one whose date cannot be read are left out without ending the list.
  const std::vector<std::u16string> lines = {u"山田花子,1980/04/12,アナウンサー",
                                             u"佐藤恵,1975/5/3",
                                             u"鈴木愛,1999/4/1",
                                             u"名前だけ",
                                             u"日付なし,そのうち",
                                             u"高橋舞,2001年4月30日"};
  // The age ignores the day of the month: a birth on 2001-04-30 counts as 2024 - 2001 = 23 for the
  // whole month.
  EXPECT_EQ(base::toUtf8(monthlyBirthdays(lines, 2024, 4)),
            "4月\r\n山田花子　1980年4月12日（44歳）\r\n鈴木愛　1999年4月1日（25歳）\r\n"
            "高橋舞　2001年4月30日（23歳）\r\n");
  // A month without births, or an empty file, still gives the heading.
  EXPECT_EQ(monthlyBirthdays(lines, 2024, 6), u"6月\r\n");
  EXPECT_EQ(monthlyBirthdays({}, 2024, 12), u"12月\r\n");
}

}  // namespace
}  // namespace app::lore
