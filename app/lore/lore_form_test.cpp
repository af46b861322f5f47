/*
 * Drives the calendar lore window through a headless host and checks its fields, speech, messages
 * and files. Each test prepares the program folder and libraries, calls startOn, which connects
 * the menu, and then hands openWith the opening key and a lambda to run on the open window. Inputs
 * and scripts for nested windows are queued on the host before the key or click that uses them.
 * Clock times are compared with a direct call of the koyomi library, so real ones need not be
 * written down here.
 */
#include "app/lore/lore_form.h"

#include <gtest/gtest.h>

#include "app/lore/lore_text.h"
#include "app/lore/lore_window_fixture.h"

namespace app::lore {
namespace {

using base::makeDate;

const ui::KeyChord kOpenLore = ui::plain(ui::key::function(5));
constexpr char16_t kRangeMessage[] = u"有効範囲：西暦1900～2050年です";

class LoreFormTest : public testing::LoreWindowTest {
 protected:
  void SetUp() override { install("ido.dat"); }

  // The times the library gives for the date at a region of the shipped list.
  LoreFields expectedTimes(const base::Date& date, size_t regionIndex) {
    // Reads the list again from the program folder, so ido.dat must be installed there; `at`
    // throws for an index past its end.
    const auto regions = readRegionTable(appPath("ido.dat"));
    const Region& r = regions->at(regionIndex);
    Koyomi1Binding koyomi(base::fromUtf8(KOYOMI1_FILE));
    // Place and date go in first: the calls that follow take only a selector number and answer for
    // what was set here.
    koyomi.setset(r.latitude, r.longitude, r.height, base::yearOf(date), base::monthOf(date),
                  base::dayOf(date));
    LoreFields f;
    // The raw numbers go through the functions of lore_text.h, whose results are pinned in
    // lore_text_test.cpp, so a mismatch here points first to a wrong region, date or selector.
    f.moonAge = moonAgeText(*koyomi.geturei(12));
    f.moonrise = packedTimeText(*koyomi.moon(1));
    f.moonset = packedTimeText(*koyomi.moon(2));
    f.sunrise = packedTimeText(*koyomi.sun(1));
    f.sunset = packedTimeText(*koyomi.sun(2));
    f.dawn = packedTimeText(*koyomi.sun(4));
    f.dusk = packedTimeText(*koyomi.sun(5));
    return f;
  }

  static void expectTimes(const LoreForm& lore, const LoreFields& expected) {
    EXPECT_EQ(lore.moonAge.field.text(), expected.moonAge);
    EXPECT_EQ(lore.moonrise.field.text(), expected.moonrise);
    EXPECT_EQ(lore.moonset.field.text(), expected.moonset);
    EXPECT_EQ(lore.sunrise.field.text(), expected.sunrise);
    EXPECT_EQ(lore.sunset.field.text(), expected.sunset);
    EXPECT_EQ(lore.dawn.field.text(), expected.dawn);
    EXPECT_EQ(lore.dusk.field.text(), expected.dusk);
  }
};

TEST_F(LoreFormTest, OpensOnTheMainWindowsDateWithEveryField) {
  // Today and the selected date differ, so finding 2024-01-01 below proves that the window takes
  // the calendar's date and not the current day.
  startOn(makeDate(2024, 3, 5), makeDate(2024, 1, 1));
  openWith<LoreForm>(kOpenLore, [&](LoreForm& lore) {
    EXPECT_EQ(lore.caption(), u"六曜");
    EXPECT_EQ(lore.calendar.date(), makeDate(2024, 1, 1));
    EXPECT_EQ(host.focused(), &lore.calendar);
    EXPECT_EQ(lore.imperialYear.field.text(), u"2684年");
    EXPECT_EQ(lore.eraYear.field.text(), u"令和6年");
    EXPECT_EQ(lore.oldDate.field.text(), u"11月20日");
    EXPECT_EQ(lore.sixDayName.field.text(), u"赤口");
    EXPECT_EQ(base::toUtf8(lore.seasonalDays.field.text()),
              "小寒（しょうかん） 2024年1月6日\r\n冬の土用（ふゆのどよう） 2024年1月18日\r\n"
              "大寒（だいかん） 2024年1月20日\r\n");
    EXPECT_EQ(lore.yearCycle.field.text(), u"甲辰（きのえ たつ）");
    EXPECT_EQ(lore.monthCycle.field.text(), u"丙寅（ひのえ とら）");
    EXPECT_EQ(lore.dayCycle.field.text(), u"甲子（きのえ ね）");
    EXPECT_EQ(lore.moonAge.field.text(), u"19.1");
    expectTimes(lore, expectedTimes(makeDate(2024, 1, 1), kDefaultRegionIndex));  // 東京
    // The comparison above would also pass if both sides read "--:--", so this makes sure that
    // there was a real time.
    EXPECT_NE(lore.sunrise.field.text(), u"--:--");
    EXPECT_TRUE(lore.imperialYear.field.readOnly());
    EXPECT_TRUE(host.messages.empty()) << ui::headless::describe(host.messages);
  });
  EXPECT_EQ(host.modalForms, (std::vector<std::u16string>{u"LoreForm"}));
}

TEST_F(LoreFormTest, EveryFieldSpeaksItsLabelAndText) {
  startOn(makeDate(2024, 3, 5), makeDate(2024, 1, 1));
  openWith<LoreForm>(kOpenLore, [&](LoreForm& lore) {
    // Discards what opening the window spoke, so that the next call returns just the speech of the
    // Tab press.
    said();
    host.press(ui::key::kTab);
    EXPECT_EQ(host.focused(), &lore.imperialYear.field);
    EXPECT_EQ(said(), (std::vector<std::u16string>{u"高貴\r\n2684年"}));
    lore.seasonalDays.field.focus();
    EXPECT_EQ(lastSaid(), u"二十四節気と雑説\r\n" + lore.seasonalDays.field.text());
    lore.dusk.field.focus();
    EXPECT_EQ(lastSaid(), u"夕暮れ\r\n" + lore.dusk.field.text());
  });
}

TEST_F(LoreFormTest, EnterMovesToATypedDateAndReadsIt) {
  startOn(makeDate(2024, 3, 5), makeDate(2024, 1, 1));
  openWith<LoreForm>(kOpenLore, [&](LoreForm& lore) {
    // The input is queued before Enter, since the prompt opens and takes its answer within the key
    // press.
    host.inputs.push_back(u"20230322");
    host.press(ui::key::kReturn);
    ASSERT_EQ(host.prompts.size(), 1u);
    EXPECT_EQ(host.prompts[0].prompt, u"移動したい日付を入力してください");
    EXPECT_EQ(lore.calendar.date(), makeDate(2023, 3, 22));
    EXPECT_EQ(lore.oldDate.field.text(), u"閏2月1日");  // the leap 2nd month
    EXPECT_EQ(lore.sixDayName.field.text(), u"友引");
    EXPECT_EQ(lore.eraYear.field.text(), u"令和5年");
    EXPECT_EQ(lastSaid(), u"2023年3月22日水曜日");
    expectTimes(lore, expectedTimes(makeDate(2023, 3, 22), kDefaultRegionIndex));

    // 1989-01-07 is the last day of 昭和, 1989 - 1926 + 1 = 64, and the next day starts 平成 at 1, so
    // the pair catches a boundary that is off by a day.
    host.inputs.push_back(u"1989/1/7");  // any form the system reads
    host.press(ui::key::kReturn);
    EXPECT_EQ(lore.eraYear.field.text(), u"昭和64年");
    host.inputs.push_back(u"19890108");
    host.press(ui::key::kReturn);
    EXPECT_EQ(lore.eraYear.field.text(), u"平成1年");
    EXPECT_EQ(lore.imperialYear.field.text(), u"2649年");
    EXPECT_TRUE(host.messages.empty()) << ui::headless::describe(host.messages);
  });
}

TEST_F(LoreFormTest, TypedDatesThatAreNoDays) {
  startOn(makeDate(2024, 3, 5), makeDate(2024, 1, 1));
  openWith<LoreForm>(kOpenLore, [&](LoreForm& lore) {
    // 2023 has no February 29, no year has a February 30, and 明日 is a word; 1700-01-01 is a real
    // day but is refused with the same message.
    for (const char16_t* typed : {u"20230229", u"2024/2/30", u"明日", u"17000101"}) {
      host.messages.clear();
      host.inputs.push_back(typed);
      host.press(ui::key::kReturn);
      ASSERT_EQ(host.messages.size(), 1u) << base::toUtf8(typed);
      EXPECT_EQ(host.messages[0].text, u"日付が不正です");
      EXPECT_EQ(lore.calendar.date(), makeDate(2024, 1, 1));
    }
    host.messages.clear();
    said();
    host.inputs.push_back(std::nullopt);  // cancelled
    host.press(ui::key::kReturn);
    host.inputs.push_back(u"");
    host.press(ui::key::kReturn);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(said().empty());
    EXPECT_EQ(lore.calendar.date(), makeDate(2024, 1, 1));
  });
}

TEST_F(LoreFormTest, YearsOutside1900To2050KeepTheFields) {
  startOn(makeDate(2024, 3, 5), makeDate(2024, 1, 1));
  openWith<LoreForm>(kOpenLore, [&](LoreForm& lore) {
    // 2050 is the last year with values, 2050 + 660 = 2710; its texts are the reference for the
    // year refused below.
    host.inputs.push_back(u"20500101");
    host.press(ui::key::kReturn);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(lore.imperialYear.field.text(), u"2710年");
    const std::u16string sunrise = lore.sunrise.field.text();

    // The calendar itself moves to 2051 and the date is spoken; only the fields stay as they were
    // for 2050.
    host.inputs.push_back(u"20510101");
    host.press(ui::key::kReturn);
    EXPECT_EQ(lore.calendar.date(), makeDate(2051, 1, 1));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, kRangeMessage);
    EXPECT_EQ(host.messages[0].buttons, ui::Buttons::Ok);
    EXPECT_EQ(lore.imperialYear.field.text(), u"2710年");
    EXPECT_EQ(lore.sunrise.field.text(), sunrise);
    EXPECT_EQ(lastSaid(), u"2051年1月1日日曜日");

    // Setting 1900-01-01 must raise no message, as the single one counted below has to come from
    // the step to 1899.
    host.messages.clear();
    lore.calendar.setDate(makeDate(1900, 1, 1));
    host.press(ui::key::kLeft);  // to 1899-12-31
    EXPECT_EQ(lore.calendar.date(), makeDate(1899, 12, 31));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, kRangeMessage);
  });
}

TEST_F(LoreFormTest, CalendarKeysRecompute) {
  startOn(makeDate(2024, 3, 5), makeDate(2024, 1, 31));
  openWith<LoreForm>(kOpenLore, [&](LoreForm& lore) {
    host.press(ui::key::kRight);
    EXPECT_EQ(lore.calendar.date(), makeDate(2024, 2, 1));
    EXPECT_EQ(lore.dayCycle.field.text().substr(0, 2), u"乙未");
    EXPECT_TRUE(
        base::startsWith(lore.seasonalDays.field.text(), u"節分（せつぶん） 2024年2月3日\r\n"));
    expectTimes(lore, expectedTimes(makeDate(2024, 2, 1), kDefaultRegionIndex));

    host.press(ui::key::kSpace);  // today
    EXPECT_EQ(lore.calendar.date(), makeDate(2024, 3, 5));
    EXPECT_EQ(lore.seasonalDays.field.text().substr(0, 2), u"啓蟄");
    expectTimes(lore, expectedTimes(makeDate(2024, 3, 5), kDefaultRegionIndex));
  });
}

TEST_F(LoreFormTest, EscapeAndTheMenuClose) {
  startOn(makeDate(2024, 3, 5), makeDate(2024, 1, 1));
  openWith<LoreForm>(kOpenLore, [&](LoreForm& lore) {
    // Escape is pressed from a field other than the calendar, so closing must not depend on where
    // the focus is.
    lore.sunset.field.focus();
    host.press(ui::key::kEscape);
    EXPECT_FALSE(host.isOpen(lore));
  });
  openWith<LoreForm>(kOpenLore, [&](LoreForm& lore) {
    ASSERT_TRUE(host.clickMenu(lore.menu.backToSchedule));
    EXPECT_FALSE(host.isOpen(lore));
  });
}

TEST_F(LoreFormTest, ChosenRegionIsKeptAndGivesItsTimes) {
  startOn(makeDate(2024, 3, 5), makeDate(2024, 6, 21));
  openWith<LoreForm>(kOpenLore, [&](LoreForm& lore) {
    // Moves the focus off the calendar; otherwise the focus check after the region window would
    // pass without anything having set it back.
    lore.sunrise.field.focus();
    // Queued before the menu click, because the region window opens, runs this script and closes
    // before the click returns.
    host.modalScripts.push_back([&](ui::Form& shown) {
      auto& region = dynamic_cast<RegionForm&>(shown);
      EXPECT_EQ(region.caption(), u"地域選択");
      EXPECT_EQ(region.regionList.items().front(), u"1 札幌（北海道）");
      // The list numbers from 1, so kDefaultRegionIndex 61 is shown as 62.
      EXPECT_EQ(region.regionList.selectedItem(), u"62 東京（東京都）");
      EXPECT_EQ(host.focused(), &region.regionList);
      EXPECT_EQ(lastSaid(), u"地域選択\r\n62 東京（東京都）");
      // Home selects index 0, which accept() stores as 0 + 1, hence the "1" in idoset.dat below.
      host.press(ui::key::kHome);
      host.press(ui::key::kReturn);  // acts as OK
      EXPECT_FALSE(host.isOpen(region));
    });
    ASSERT_TRUE(host.clickMenu(lore.menu.switchRegion));
    EXPECT_EQ(host.focused(), &lore.calendar);
    EXPECT_EQ(base::readBytes(appPath("idoset.dat")), "1\r\n");
    expectTimes(lore, expectedTimes(makeDate(2024, 6, 21), 0));  // 札幌
    EXPECT_EQ(lore.calendar.date(), makeDate(2024, 6, 21));
  });
  // The next opening reads the choice back.
  openWith<LoreForm>(kOpenLore, [&](LoreForm& lore) {
    // Each opening builds a new LoreForm, so index 0 can only have come from idoset.dat; the
    // default would be 61.
    EXPECT_EQ(lore.state().regionIndex, 0);
    expectTimes(lore, expectedTimes(makeDate(2024, 6, 21), 0));
  });
}

TEST_F(LoreFormTest, ChoosingTheSameRegionOrCancellingWritesNothing) {
  startOn(makeDate(2024, 3, 5), makeDate(2024, 1, 1));
  openWith<LoreForm>(kOpenLore, [&](LoreForm& lore) {
    // OK with the selection untouched: accept() finds the chosen index equal to the current one
    // and skips the write.
    host.modalScripts.push_back(
        [&](ui::Form& shown) { dynamic_cast<RegionForm&>(shown).okButton.click(); });
    ASSERT_TRUE(host.clickMenu(lore.menu.switchRegion));
    host.modalScripts.push_back([&](ui::Form& shown) {
      host.press(ui::key::kDown);
      EXPECT_EQ(dynamic_cast<RegionForm&>(shown).regionList.selectedIndex(), 62);
      host.press(ui::key::kEscape);
    });
    ASSERT_TRUE(host.clickMenu(lore.menu.switchRegion));
    // Both scripts were used up, so the region window did open each time.
    EXPECT_TRUE(host.modalScripts.empty());
  });
  // SetUp installs only ido.dat, so idoset.dat would exist only if a write had taken place.
  EXPECT_FALSE(base::fileExists(appPath("idoset.dat")));
}

TEST_F(LoreFormTest, WithoutTheRegionListTheTimesAreMissing) {
  std::filesystem::remove(folder_ / "ido.dat");
  startOn(makeDate(2024, 3, 5), makeDate(2024, 1, 1));
  openWith<LoreForm>(kOpenLore, [&](LoreForm& lore) {
    EXPECT_EQ(lore.eraYear.field.text(), u"令和6年");
    EXPECT_EQ(lore.oldDate.field.text(), u"11月20日");
    EXPECT_EQ(lore.moonAge.field.text(), u"19.1");  // the same everywhere
    for (const LabelledField* f :
         {&lore.moonrise, &lore.moonset, &lore.sunrise, &lore.sunset, &lore.dawn, &lore.dusk}) {
      EXPECT_EQ(f->field.text(), u"--:--") << base::toUtf8(f->label.text());
    }
    // RegionForm::load shows the message and closes its own window, which leaves the lore window
    // active.
    ASSERT_TRUE(host.clickMenu(lore.menu.switchRegion));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, u"地域の一覧 ido.dat がないか、地域が書かれていません");
    EXPECT_EQ(host.activeForm(), &lore);
  });
}

TEST_F(LoreFormTest, AChosenRegionBeyondTheListGivesNoTimes) {
  // 500 is read as index 499, which is below the limit of 1001 in parseRegionIndex but past the
  // end of the shipped list.
  ASSERT_TRUE(base::writeLines(appPath("idoset.dat"), {u"500"}));
  startOn(makeDate(2024, 3, 5), makeDate(2024, 1, 1));
  openWith<LoreForm>(kOpenLore, [&](LoreForm& lore) {
    EXPECT_EQ(lore.sunrise.field.text(), u"--:--");
    EXPECT_EQ(lore.moonAge.field.text(), u"19.1");
    host.modalScripts.push_back([&](ui::Form& shown) {
      EXPECT_EQ(dynamic_cast<RegionForm&>(shown).regionList.selectedIndex(), -1);
    });
    ASSERT_TRUE(host.clickMenu(lore.menu.switchRegion));
  });
}

TEST_F(LoreFormTest, MissingLibrariesAreReportedOnceAndTheRestIsShown) {
  // Must be replaced before the window opens: the menu handler holds a reference to `libraries`
  // and so sees these bindings.
  libraries.koyomi = Koyomi1Binding(u"/nonexistent/libkoyomi1.so");
  libraries.roku = RokuBinding(u"/nonexistent/libRokudll2.so");
  startOn(makeDate(2024, 3, 5), makeDate(2024, 1, 1));
  openWith<LoreForm>(kOpenLore, [&](LoreForm& lore) {
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].text.find(u"libRokudll2.so を読み込めません"), std::u16string::npos);
    EXPECT_NE(host.messages[0].text.find(u"libkoyomi1.so を読み込めません"), std::u16string::npos);
    EXPECT_EQ(host.messages[0].title, u"エラー");
    EXPECT_EQ(lore.eraYear.field.text(), u"令和6年");
    EXPECT_EQ(lore.oldDate.field.text(), u"");
    EXPECT_EQ(lore.moonAge.field.text(), u"");
    EXPECT_EQ(lore.sunrise.field.text(), u"--:--");
    // Another date makes the window compute again, and the message count must stay at 1.
    host.press(ui::key::kRight);
    EXPECT_EQ(host.messages.size(), 1u);
  });
}

}  // namespace
}  // namespace app::lore
