#include "app/reminders/sound_reminders.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/reminders/reminders_fixture.h"

namespace app::reminders::testing {
namespace {

const std::string kAllOn("\x01\x00\x01\x00\x01\x00", 6);
const std::string kSoundDat = "alarm.wav\r\nchime.mid\r\ntimer.wav\r\n07:05:00\r\n1\r\n";

using SoundReminderTest = RemindersTest;

TEST_F(SoundReminderTest, StartUpRunsOnlyTheChimeAndOnlyWithASoundFile) {
  struct StartCase {
    const char* what;
    std::optional<std::string> alarmDat;  // nothing: no file
    std::optional<std::string> soundDat;
    bool chimeRuns;
  };
  const std::vector<StartCase> cases = {
      {"all switched on", kAllOn, kSoundDat, true},
      {"chime on without a file", kAllOn, "alarm.wav\r\n\r\ntimer.wav\r\n07:05:00\r\n1\r\n", false},
      {"chime off", std::string("\x01\x00\x00\x00\x01\x00", 6), kSoundDat, false},
      {"switch other than 1", std::string("\x00\x00\x02\x00", 4), kSoundDat, false},
      {"alarm.dat cut short", std::string("\x01\x00\x01", 3), kSoundDat, false},
      {"no files", {}, {}, false},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.what);
    base::removeFile(appPath("alarm.dat"));
    base::removeFile(appPath("sound.dat"));
    if (c.alarmDat) {
      ASSERT_TRUE(base::replaceFile(appPath("alarm.dat"), *c.alarmDat));
    }
    if (c.soundDat) {
      ASSERT_TRUE(base::replaceFile(appPath("sound.dat"), *c.soundDat));
    }
    start();
    EXPECT_EQ(form->chimeTimer.enabled(), c.chimeRuns);
    EXPECT_EQ(form->chimeTimer.intervalMs(), 1000);
    EXPECT_FALSE(form->alarmTimer.enabled());
    EXPECT_FALSE(form->countdownTimer.enabled());
    form->close();
  }
  // A timed start ("/p") takes over before the chime would start.
  writeSettings(kAllOn, kSoundDat);
  bool timedStartRan = false;
  timedStart = [&] { timedStartRan = true; };
  start(base::makeDate(2001, 7, 31), /*timedStart=*/true);
  EXPECT_TRUE(timedStartRan);
  EXPECT_FALSE(form->chimeTimer.enabled());
}

TEST_F(SoundReminderTest, ChimeStrikesTheHourOnATwelveHourClockAndOnceAtHalfPast) {
  writeSettings(kAllOn, kSoundDat);
  start();
  struct ChimeCase {
    int hour, minute, second;
    size_t strokes;
  };
  const std::vector<ChimeCase> cases = {
      {15, 0, 0, 3},  {0, 0, 0, 12}, {12, 30, 0, 1}, {12, 0, 0, 12},  {13, 0, 0, 1},
      {23, 30, 0, 1}, {15, 0, 1, 0}, {15, 15, 0, 0}, {15, 29, 59, 0},
  };
  for (const ChimeCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute) + ":" +
                 std::to_string(c.second));
    tickAt(c.hour, c.minute, c.second);
    EXPECT_EQ(played(), std::vector<std::u16string>(c.strokes, u"chime.mid"));
  }
  EXPECT_TRUE(form->chimeTimer.enabled());
}

TEST_F(SoundReminderTest, EachPlayOpensTheQuotedFilePlaysItToItsEndAndClosesIt) {
  writeSettings(kAllOn, base::encodeText(u"\r\nC:\\My Sounds\\鐘の音.mid\r\n"));
  start();
  tickAt(12, 30, 0);
  EXPECT_EQ(mciCommands, (std::vector<std::u16string>{
                             u"open \"C:\\My Sounds\\鐘の音.mid\" alias MIDIFILE",
                             u"play MIDIFILE notify", u"play MIDIFILE wait", u"close MIDIFILE"}));
}

TEST_F(SoundReminderTest, TicksWhileASoundPlaysAreSkipped) {
  writeSettings(kAllOn, kSoundDat);
  start();
  reminders::ReminderChoice choice;
  choice.alarm = choice.chime = true;
  choice.alarmTime = {15, 0};
  choice.alarmFile = u"alarm.wav";
  choice.chimeFile = u"chime.mid";
  ASSERT_TRUE(reminders->set(choice));
  int nested = 0;
  whilePlaying = [&] {
    if (nested > 3) return;  // a runaway would go on for ever
    ++nested;
    host.advance(1000);  // the second stays 15:00:00: every timer is due again
    --nested;
  };
  tickAt(15, 0, 0);
  const std::vector<std::u16string> sounds = played();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), u"chime.mid"), 3);
  EXPECT_LE(std::count(sounds.begin(), sounds.end(), u"alarm.wav"), 1);
}

TEST_F(SoundReminderTest, AlarmRingsOnceAtSecondZeroOfItsMinute) {
  start();
  reminders::ReminderChoice choice;
  choice.alarm = true;
  choice.alarmTime = {7, 5};
  choice.alarmFile = u"alarm.wav";
  ASSERT_TRUE(reminders->set(choice));
  EXPECT_EQ(reminders->sounds().alarmTime, u"07:05:00");
  EXPECT_TRUE(form->alarmTimer.enabled());
  tickAt(7, 4, 59);
  tickAt(17, 5, 0);
  EXPECT_TRUE(played().empty());
  tickAt(7, 5, 0);
  EXPECT_EQ(played(), std::vector<std::u16string>{u"alarm.wav"});
  EXPECT_FALSE(form->alarmTimer.enabled());
  tickAt(7, 5, 0, base::makeDate(2001, 8, 1));
  EXPECT_TRUE(played().empty());
}

TEST_F(SoundReminderTest, CountdownRingsOnceTheElapsedSecondsReachItsLength) {
  struct CountdownCase {
    const char16_t* minutes;
    int ringsAfterSeconds;  // 0: never runs
  };
  const std::vector<CountdownCase> cases = {
      {u"1", 60},  {u"1.5", 90}, {u"1.01", 61}, {u"600", 36000},  // past a 16-bit count
      {u"0.5", 0}, {u"0", 0},    {u"-3", 0},    {u"abc", 0},     {u"", 0},
  };
  start();
  for (const CountdownCase& c : cases) {
    SCOPED_TRACE(base::toUtf8(c.minutes));
    reminders::ReminderChoice choice;
    choice.countdown = true;
    choice.timerMinutes = c.minutes;
    choice.timerFile = u"timer.wav";
    ASSERT_TRUE(reminders->set(choice));
    EXPECT_EQ(form->countdownTimer.enabled(), c.ringsAfterSeconds > 0);
    if (c.ringsAfterSeconds == 0) continue;
    EXPECT_EQ(form->countdownTimer.intervalMs(), 1000);
    host.advance((c.ringsAfterSeconds - 1) * 1000);
    EXPECT_TRUE(played().empty());
    host.advance(1000);
    EXPECT_EQ(played(), std::vector<std::u16string>{u"timer.wav"});
    EXPECT_FALSE(form->countdownTimer.enabled());
    host.advance(120'000);
    EXPECT_TRUE(played().empty());
  }
}

TEST_F(SoundReminderTest, SettingTheCountdownAgainRestartsItFromZero) {
  start();
  reminders::ReminderChoice choice;
  choice.countdown = true;
  choice.timerMinutes = u"1";
  choice.timerFile = u"timer.wav";
  ASSERT_TRUE(reminders->set(choice));
  host.advance(50'000);
  ASSERT_TRUE(reminders->set(choice));
  host.advance(50'000);
  EXPECT_TRUE(played().empty());
  host.advance(10'000);
  EXPECT_EQ(played(), std::vector<std::u16string>{u"timer.wav"});
}

// The real player: a file that is not there is silent, and the alarm still
// switches itself off.
TEST_F(SoundReminderTest, AMissingSoundFileIsSilentAndTheAlarmStillEnds) {
  start();
  const auto systemPlayer = platform::createSoundPlayer();
  reminders::SoundReminders real(*application, *systemPlayer, form->alarmTimer, form->chimeTimer,
                                 form->countdownTimer);
  reminders::ReminderChoice choice;
  choice.alarm = true;
  choice.alarmTime = {9, 0};
  choice.alarmFile = appPath("no such sound.wav");
  ASSERT_TRUE(real.set(choice));
  tickAt(9, 0, 0);
  EXPECT_FALSE(form->alarmTimer.enabled());
  EXPECT_TRUE(host.messages.empty());
}

}  // namespace
}  // namespace app::reminders::testing
