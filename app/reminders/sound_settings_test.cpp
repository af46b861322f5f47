/*
 * Feeds strings straight into the parser, the formatter and the two validators, so no settings
 * file is touched. The first test splits one sound.dat text into its fields. The second runs
 * stored alarm times and countdown lengths through tables, where an empty optional means that the
 * text must be refused.
 */
#include "app/reminders/sound_settings.h"

#include <gtest/gtest.h>

#include "base/text.h"

namespace app::reminders {
namespace {

TEST(SoundSettings, SoundDatGivesFiveLinesAnyLineEndMissingLinesEmpty) {
  // LF, CR LF and a lone CR each end a line here. The empty line after c.mid becomes timerFile,
  // and the sixth line goes nowhere.
  const SoundSettings s = parseSoundSettings("a b.wav\nc.mid\r\n\r\n23:59:00\r5\r\nsixth\r\n");
  EXPECT_EQ(s.alarmFile, u"a b.wav");
  EXPECT_EQ(s.chimeFile, u"c.mid");
  EXPECT_EQ(s.timerFile, u"");
  EXPECT_EQ(s.alarmTime, u"23:59:00");
  EXPECT_EQ(s.timerMinutes, u"5");
  const SoundSettings short_ = parseSoundSettings("only.wav");
  EXPECT_EQ(short_.alarmFile, u"only.wav");
  EXPECT_EQ(short_.timerMinutes, u"");
}

TEST(SoundSettings, StoredAlarmTimesAndCountdownLengths) {
  EXPECT_EQ(alarmTimeText(7, 5), u"07:05:00");
  EXPECT_EQ(alarmTimeText(23, 59), u"23:59:00");
  struct TimeCase {
    const char16_t* text;
    std::optional<std::pair<int, int>> time;
  };
  // Hour 24 and minute 60 are the first values out of range. 7:05:00 fails for its one-digit hour,
  // while 23:59 passes without seconds.
  for (const TimeCase& c : std::vector<TimeCase>{{u"07:05:00", std::pair{7, 5}},
                                                 {u"00:00:00", std::pair{0, 0}},
                                                 {u"23:59", std::pair{23, 59}},
                                                 {u"24:00:00", {}},
                                                 {u"12:60:00", {}},
                                                 {u"7:05:00", {}},
                                                 {u"07-05-00", {}},
                                                 {u"", {}}}) {
    SCOPED_TRACE(base::toUtf8(c.text));
    const auto time = alarmHourMinute(c.text);
    ASSERT_EQ(time.has_value(), c.time.has_value());
    if (time) {
      EXPECT_EQ(std::pair(time->hour, time->minute), *c.time);
    }
  }
  struct LengthCase {
    const char16_t* minutes;
    std::optional<double> seconds;
  };
  // 1.5 gives 1.5 * 60 = 90, but 0.99 gives nothing, being under one minute. A full-width digit
  // between spaces still counts; a unit after the number does not.
  for (const LengthCase& c : std::vector<LengthCase>{{u"1", 60.0},
                                                     {u"1.5", 90.0},
                                                     {u" ２ ", 120.0},
                                                     {u"0.99", {}},
                                                     {u"0", {}},
                                                     {u"-1", {}},
                                                     {u"1分", {}},
                                                     {u"", {}}}) {
    SCOPED_TRACE(base::toUtf8(c.minutes));
    EXPECT_EQ(countdownSeconds(c.minutes), c.seconds);
  }
}

}  // namespace
}  // namespace app::reminders
