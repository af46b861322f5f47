/*
 * Runs the battery window in a headless host against a substituted power source. The fixture's
 * `power` is what the next check will see and `reads` counts how often the source was asked, so a
 * test can change the readings while the window is open and tell a repeated check from none.
 * Checks are set off by opening the window, by F5 or by advancing the host's clock; their effects
 * are read from the fields, the speech and the message boxes. The period parser is also tested
 * directly, without a window.
 */
#include "app/tools/battery_form.h"

#include <gtest/gtest.h>

#include "app/tools/battery_texts.h"
#include "app/tools/tool_window_fixture.h"
#include "base/text.h"

namespace app::tools::testing {
namespace {

const ui::KeyChord kOpenBattery = ui::ctrl(ui::key::function(7));
constexpr int kMinuteMs = 60'000;

class BatteryTest : public ToolWindowTest {
 protected:
  void SetUp() override {
    ToolWindowTest::SetUp();
    application->powerStatus = [this] {
      ++reads;
      return power;
    };
  }
  static std::vector<std::u16string> fields(const BatteryForm& f) {
    return {f.acValue.text(), f.fullLifetimeValue.text(), f.chargeValue.text(),
            f.remainingLifetimeValue.text(), f.stateValue.text()};
  }

  platform::PowerStatus power;
  int reads = 0;
};

TEST_F(BatteryTest, EachCheckShowsTheFiveValuesAndSpeaksTheKnownOnes) {
  struct CheckCase {
    platform::PowerStatus power;
    std::vector<std::u16string> fields;
    std::u16string summary;
  };
  // The order of the rows matters: {7, -1, 0, 120, 9} expects the 不明 and 充電が必要 that the row before
  // it put into the first and last fields. The summary holds the known values only, so a field
  // showing 不明 has no line in it.
  const std::vector<CheckCase> cases = {
      {{1, -1, 85, -1, 1}, {u"オン", u"不明", u"85 %", u"不明", u"十分"}, u"オン\r\n85 %\r\n十分"},
      {{0, 7200, 40, 3600, 2},
       {u"オフ", u"7200 秒", u"40 %", u"1時間", u"少なめ"},
       u"オフ\r\n7200 秒\r\n40 %\r\n1時間\r\n少なめ"},
      {{255, -1, 255, 5430, 4},
       {u"不明", u"不明", u"不明", u"1時間30分30秒", u"充電が必要"},
       u"1時間30分30秒\r\n充電が必要"},
      // Values outside the tables (a combination of flags) leave the field
      // as the check before left it.
      {{7, -1, 0, 120, 9},
       {u"不明", u"不明", u"0 %", u"2分", u"充電が必要"},
       u"0 %\r\n2分\r\n充電が必要"},
      {{1, -1, 255, -1, 128}, {u"オン", u"不明", u"不明", u"不明", u"なし"}, u"オン\r\nなし"},
      {{1, -1, 50, -1, 8},
       {u"オン", u"不明", u"50 %", u"不明", u"充電中"},
       u"オン\r\n50 %\r\n充電中"},
  };
  power = cases[0].power;
  openWith<BatteryForm>(kOpenBattery, [&](BatteryForm& f) {
    EXPECT_EQ(f.caption(), u"battery check");
    // The values stand framed beside their plain names.
    for (const ui::Label* value :
         {&f.acValue, &f.fullLifetimeValue, &f.chargeValue, &f.remainingLifetimeValue,
          &f.stateValue}) {
      EXPECT_TRUE(value->bordered) << base::toUtf8(value->name());
    }
    EXPECT_FALSE(f.acLabel.bordered);
    for (const CheckCase& c : cases) {
      SCOPED_TRACE(base::toUtf8(c.summary));
      power = c.power;
      // Discards what was spoken up to here, so that the comparison below covers the F5 check
      // alone.
      said();
      host.press(ui::key::function(5));
      EXPECT_EQ(fields(f), c.fields);
      EXPECT_EQ(said(), std::vector<std::u16string>{c.summary});
    }
    EXPECT_TRUE(host.messages.empty()) << ui::headless::describe(host.messages);
    host.press(ui::key::kEscape);
    EXPECT_FALSE(host.isOpen(f));
  });
}

TEST_F(BatteryTest, ThePeriodComesFromTheFirstLineOfKankyoCfg) {
  // "１５" passes because digits are normalized first; "-5" and "0" do begin with a number but fall
  // below one minute; "1e9" is read with its exponent and exceeds the longest period; "=3" has
  // nothing before the "=".
  const std::vector<std::pair<std::optional<std::u16string>, int>> cases = {
      {std::nullopt, 10}, {u"3", 3},          {u"3=minutes", 3}, {u" 4.9 = x", 4},
      {u"１５", 15},      {u"minutes=3", 10}, {u"0", 10},        {u"-5", 10},
      {u"", 10},          {u"3 minutes", 3},  {u"1e9", 10},      {u"=3", 10},
  };
  for (const auto& [line, minutes] : cases) {
    SCOPED_TRACE(line ? base::toUtf8(*line) : "no file");
    EXPECT_EQ(checkPeriodMinutes(line), minutes);
  }
}

TEST_F(BatteryTest, ChecksAgainEveryPeriodWhileOnMainsAndBelowFullCharge) {
  // Written before the window opens, because the script expects the period of 3 from its first
  // line on.
  ASSERT_TRUE(base::writeText(appPath("kankyo.cfg"), u"3=minutes\r\n"));
  power = {1, -1, 85, -1, 1};
  openWith<BatteryForm>(kOpenBattery, [&](BatteryForm& f) {
    EXPECT_EQ(f.checkMinutes(), 3);
    EXPECT_EQ(reads, 1);  // on opening
    // Two minutes of the three have passed when F5 makes read 2. One more minute completes the
    // running period and makes read 3; had F5 restarted the count, that read would come two
    // minutes later.
    host.advance(2 * kMinuteMs);
    host.press(ui::key::function(5));  // F5 leaves the minute count alone
    EXPECT_EQ(reads, 2);
    host.advance(kMinuteMs);
    EXPECT_EQ(reads, 3);
    host.advance(3 * kMinuteMs);
    EXPECT_EQ(reads, 4);
    // On the battery the rounds end; F5 still checks.
    power.acLine = 0;
    // The round already due still takes place and finds the mains off (read 5). After it no round
    // follows, even in thirty minutes.
    host.advance(3 * kMinuteMs);
    EXPECT_EQ(reads, 5);
    host.advance(30 * kMinuteMs);
    EXPECT_EQ(reads, 5);
    host.press(ui::key::function(5));
    EXPECT_EQ(reads, 6);
    f.close();
  });
}

TEST_F(BatteryTest, AFullChargeIsAnnouncedOnceAndEndsTheRounds) {
  power = {1, -1, 90, -1, 8};
  openWith<BatteryForm>(kOpenBattery, [&](BatteryForm& f) {
    EXPECT_EQ(f.checkMinutes(), 10);
    // Changed only after opening, so the opening check sees 90 and the first round, ten minutes
    // later, sees 100. Those are the two reads expected below.
    power.chargePercent = 100;
    host.advance(10 * kMinuteMs);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, u"充電が100 %になりました");
    EXPECT_EQ(host.messages[0].buttons, ui::Buttons::Ok);
    EXPECT_EQ(host.messages[0].title, u"デイリーフ");
    EXPECT_EQ(f.summary(), u"オン\r\n100 %\r\n充電中");
    host.advance(60 * kMinuteMs);
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(host.messages.size(), 1u);
    f.close();
  });
}

}  // namespace
}  // namespace app::tools::testing
