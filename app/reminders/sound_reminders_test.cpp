/*
 * Drives the sound reminders through the main window's timers and checks which files the recorded
 * MCI commands open, and in what order. A test writes the settings files or hands over a choice,
 * then moves time: host.advance moves the steady clock and the timers alone, while runFor moves
 * the wall clock as well. The alarm and the chime follow the wall clock, the countdown the steady
 * one. Cases that mix running, sleeping and clock changes are tables of steps played by one
 * fixture. Reading the played files empties the record, so a check sees only what sounded since
 * the last reading.
 */
#include "app/reminders/sound_reminders.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/reminders/reminders_fixture.h"

namespace app::reminders::testing {
namespace {

// Three 16-bit switches: alarm, chime, countdown. The length is given because the zero bytes would
// otherwise end the string early.
const std::string kAllSwitchedOn("\x01\x00\x01\x00\x01\x00", 6);
// Line order matters: alarm file, chime file, countdown file, alarm time, countdown minutes.
const std::string kSoundSettings = "alarm.wav\r\nchime.mid\r\ntimer.wav\r\n07:05:00\r\n1\r\n";

using SoundReminderTest = RemindersTest;

// The same day that setClock uses by default, so a later SetTo step stays on the day of the start.
platform::LocalTime at(int hour, int minute, int second) {
  return {base::makeDate(2001, 7, 31), hour, minute, second};
}

TEST_F(SoundReminderTest, StartUpRunsOnlyTheChimeAndOnlyWithASoundFile) {
  struct StartCase {
    const char* what;
    std::optional<std::string> alarmDat;  // nothing: no file
    std::optional<std::string> soundDat;
    bool chimeRuns;
  };
  // Only a stored 1 switches the chime on. In the short file the three bytes hold one whole
  // record, so the chime's own record is missing and counts as off.
  const std::vector<StartCase> cases = {
      {"all switched on", kAllSwitchedOn, kSoundSettings, true},
      {"chime on without a file", kAllSwitchedOn, "alarm.wav\r\n\r\ntimer.wav\r\n07:05:00\r\n1\r\n", false},
      {"chime off", std::string("\x01\x00\x00\x00\x01\x00", 6), kSoundSettings, false},
      {"switch other than 1", std::string("\x00\x00\x02\x00", 4), kSoundSettings, false},
      {"alarm.dat cut short", std::string("\x01\x00\x01", 3), kSoundSettings, false},
      {"no files", {}, {}, false},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous case's files must go first, or a case without files would read them.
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
    // Both switches are on in some cases, yet these two timers wait until the user confirms the
    // settings.
    EXPECT_FALSE(form->alarmTimer.enabled());
    EXPECT_FALSE(form->countdownTimer.enabled());
    form->close();
  }
  // A timed start ("/p") takes over before the chime would start.
  writeSettings(kAllSwitchedOn, kSoundSettings);
  bool timedStartRan = false;
  timedStart = [&] { timedStartRan = true; };
  start(base::makeDate(2001, 7, 31), /*timedStart=*/true);
  EXPECT_TRUE(timedStartRan);
  EXPECT_FALSE(form->chimeTimer.enabled());
}

// Each case looks at the clock one second early, then lets the tested second arrive. For 15:00:00
// the earlier look is 14:59:59, the half hour found is 15:00:00 and 15 % 12 gives 3 strokes;
// midnight and noon give 0, which is struck as 12.
TEST_F(SoundReminderTest, ChimeStrikesTheHourOnATwelveHourClockAndOnceAtHalfPast) {
  writeSettings(kAllSwitchedOn, kSoundSettings);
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
    const platform::LocalTime before =
        secondsLater({base::makeDate(2001, 7, 31), c.hour, c.minute, c.second}, -1);
    // This tick makes the early second the previous look. The jump between cases strikes nothing:
    // going back fails the test for time moving on, and going forward leaves a gap of more than
    // three minutes.
    tickAt(before.hour, before.minute, before.second);  // the clock set back or far forward
    played();
    runFor(1);
    EXPECT_EQ(played(), std::vector<std::u16string>(c.strokes, u"chime.mid"));
  }
  EXPECT_TRUE(form->chimeTimer.enabled());
}

TEST_F(SoundReminderTest, EachPlayOpensTheQuotedFilePlaysItToItsEndAndClosesIt) {
  // The first line, the alarm's file, is left empty, so the path lands on the chime's line. 12:30
  // strikes once, which leaves the commands of a single play.
  writeSettings(kAllSwitchedOn, base::encodeText(u"\r\nC:\\My Sounds\\鐘の音.mid\r\n"));
  startAt(at(12, 29, 59));
  runFor(1);
  EXPECT_EQ(mciCommands, (std::vector<std::u16string>{
                             u"open \"C:\\My Sounds\\鐘の音.mid\" alias MIDIFILE",
                             u"play MIDIFILE notify", u"play MIDIFILE wait", u"close MIDIFILE"}));
}

// The alarm and the chime in the same second: the alarm first, then the
// strokes, each once, though every timer falls due again while they sound.
TEST_F(SoundReminderTest, AlarmAndChimeInOneSecondRingOnceEachAlarmFirst) {
  writeSettings(kAllSwitchedOn, kSoundSettings);
  startAt(at(14, 59, 59));
  reminders::ReminderChoice choice;
  choice.alarm = choice.chime = true;
  choice.alarmTime = {15, 0};
  choice.alarmFile = u"alarm.wav";
  choice.chimeFile = u"chime.mid";
  ASSERT_TRUE(reminders->set(choice));
  int nested = 0;
  // Stands in for a player that lets window messages run: the timers tick in the middle of a
  // sound, and those ticks have to be dropped.
  whilePlaying = [&] {
    if (nested > 3) return;  // a runaway would go on for ever
    ++nested;
    host.advance(1000);  // the second stays 15:00:00: every timer is due again
    --nested;
  };
  runFor(1);
  EXPECT_EQ(played(), (std::vector<std::u16string>{u"alarm.wav", u"chime.mid", u"chime.mid",
                                                   u"chime.mid"}));
  // The alarm's timer is off by now and 15:00:00 no longer lies after the previous look, so
  // nothing repeats.
  runFor(5);
  EXPECT_TRUE(played().empty());
}

// What happens between ticks, and what rings.
struct ClockStep {
  // Run ticks the timers second by second. SetTo and Sleep move clocks without a tick, so what
  // they cause shows only in the next Run. SetAgain hands over the same choice once more.
  enum Kind { Run, SetTo, Sleep, SetAgain } kind;
  int seconds = 0;                       // Run, Sleep
  int hour = 0, minute = 0, second = 0;  // SetTo
  int soundSeconds = 0;                  // Run: how long each sound plays
};
ClockStep run(int seconds, int soundSeconds = 0) {
  return {ClockStep::Run, seconds, 0, 0, 0, soundSeconds};
}
ClockStep setTo(int hour, int minute, int second) {
  return {ClockStep::SetTo, 0, hour, minute, second};
}
ClockStep sleep(int seconds) {
  return {ClockStep::Sleep, seconds};
}
const ClockStep kSetAgain{ClockStep::SetAgain};

const std::u16string kAlarm = u"alarm.wav";
const std::u16string kChime = u"chime.mid";
const std::u16string kTimer = u"timer.wav";
std::vector<std::u16string> strokes(size_t count) {
  return std::vector<std::u16string>(count, kChime);
}
// Joins expected sounds in playing order, as in strokes(3) + std::vector{kAlarm}. Both operands
// are standard types, so the operator is found only because its callers are in this namespace.
std::vector<std::u16string> operator+(std::vector<std::u16string> a,
                                      const std::vector<std::u16string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// One scenario: the program starts at setAt and the choice is made at once, then the steps run.
// The sounds of all Run steps together must equal rung, order included, and the spoken texts must
// equal said.
struct ClockCase {
  const char* what;
  platform::LocalTime setAt;  // when "設定" is pressed
  HourMinute alarm;
  const char16_t* timerMinutes;  // empty: no countdown
  std::vector<ClockStep> steps;
  std::vector<std::u16string> rung;
  std::vector<std::u16string> said = {};
};

// The alarm and the chime set, and the countdown when the case has one.
class SoundReminderClockTest : public SoundReminderTest {
 protected:
  void runCase(const ClockCase& c) {
    SCOPED_TRACE(c.what);
    // All switches off and no sound lines, so no timer runs until set() arms it.
    writeSettings(std::string(6, '\0'), "");
    startAt(c.setAt);
    reminders::ReminderChoice choice;
    choice.alarm = choice.chime = true;
    choice.alarmTime = c.alarm;
    choice.alarmFile = kAlarm;
    choice.chimeFile = kChime;
    choice.countdown = *c.timerMinutes != u'\0';
    choice.timerMinutes = c.timerMinutes;
    choice.timerFile = kTimer;
    ASSERT_TRUE(reminders->set(choice));
    // Drops what was spoken before the steps, so that only late alarms are compared.
    spoken.clear();
    std::vector<std::u16string> rung;
    for (const ClockStep& step : c.steps) {
      switch (step.kind) {
        case ClockStep::SetTo:
          setClock(step.hour, step.minute, step.second);
          break;
        case ClockStep::Sleep:
          sleepFor(step.seconds);
          break;
        case ClockStep::SetAgain:
          ASSERT_TRUE(reminders->set(choice));
          break;
        case ClockStep::Run:
          // While a sound plays, both clocks go on by its length and the timers fall due; those
          // ticks are skipped. With 0 seconds the sound takes no time.
          whilePlaying = [&] {
            clock.set(secondsLater(clock.now(), step.soundSeconds));
            host.advance(step.soundSeconds * 1000);
          };
          runFor(step.seconds);
          whilePlaying = nullptr;
          rung = rung + played();
          break;
      }
    }
    EXPECT_EQ(rung, c.rung);
    EXPECT_EQ(spoken, c.said);
    form->close();
  }
};

TEST_F(SoundReminderClockTest, AlarmRingsOnceForATimeBetweenTwoLooksAtTheClock) {
  // An alarm is due when its time lies after the previous look and not after now. In the late tick
  // case the looks are 7:04:59 and 7:05:04, so 7:05:00 rings, four seconds late and without
  // speech. After the sleep the look comes at 8:00:02, over three minutes late, so the time is
  // spoken too. Set again, the alarm is armed once more, but 7:05:00 is remembered as already
  // rung.
  const std::vector<ClockCase> cases = {
      {"on its second", at(7, 4, 50), {7, 5}, u"", {run(11), run(120)}, {kAlarm}},
      {"not on the same minute of another hour", at(17, 4, 50), {7, 5}, u"", {run(20)}, {}},
      {"a late tick skips its second", at(7, 4, 58), {7, 5}, u"", {run(1), setTo(7, 5, 3), run(1)},
       {kAlarm}},
      {"the chime's strokes sound through its second", at(14, 59, 58), {15, 1}, u"",
       {run(2, 25), run(90)}, strokes(3) + std::vector{kAlarm}},
      {"across midnight, before the chime", at(23, 59, 50), {0, 0}, u"", {run(11)},
       std::vector{kAlarm} + strokes(12)},
      {"set again and the clock set back: no second ring", at(7, 4, 50), {7, 5}, u"",
       {run(20), kSetAgain, setTo(7, 4, 0), run(120)}, {kAlarm}},
      {"a sleep over it: once, late, saying its time", at(6, 0, 0), {7, 5}, u"",
       {run(1), sleep(2 * 3600), run(60)}, {kAlarm}, {u"7時5分のアラームです"}},
      {"the clock set forward over it", at(6, 59, 0), {7, 5}, u"",
       {run(1), setTo(7, 30, 0), run(1)}, {kAlarm}, {u"7時5分のアラームです"}},
  };
  for (const ClockCase& c : cases) runCase(c);
}

TEST_F(SoundReminderClockTest, ChimeStrikesEachHalfHourOnceAndNoneThatPassedInASleep) {
  // The alarm has to be set to something; no case passes 3:33, so only the chime is heard.
  const HourMinute never{3, 33};
  // A gap of up to three minutes still strikes: from 14:29:59 to 14:30:05 is six seconds. The
  // sleep goes from 13:10:01 to 14:45:01, so 13:30 and 14:30 are dropped; 15 minutes of ticks then
  // reach 15:00 and its three strokes.
  const std::vector<ClockCase> cases = {
      {"a late tick skips the second", at(14, 59, 58), never, u"",
       {run(1), setTo(15, 0, 3), run(1)}, strokes(3)},
      {"a time sync sets the clock forward over it", at(14, 29, 58), never, u"",
       {run(1), setTo(14, 30, 4), run(1)}, strokes(1)},
      {"the clock set back after striking", at(14, 59, 58), never, u"",
       {run(5), setTo(14, 59, 50), run(20)}, strokes(3)},
      {"across midnight", at(23, 59, 58), never, u"", {run(5)}, strokes(12)},
      {"half hours passed asleep stay silent", at(13, 10, 0), never, u"",
       {run(1), sleep(95 * 60), run(60)}, {}},
      {"the first after waking strikes", at(13, 10, 0), never, u"",
       {run(1), sleep(95 * 60), run(15 * 60)}, strokes(3)},
  };
  for (const ClockCase& c : cases) runCase(c);
}

TEST_F(SoundReminderClockTest, CountdownGoesByTheSteadyClock) {
  const HourMinute never{3, 33};
  // In the first case the strokes begin 30 seconds into the minute and last 3 * 20 seconds, so the
  // countdown is 90 seconds old when it can next tick, and rings after them. In the last one the
  // wall clock goes back an hour, but 30 + 29 + 1 seconds have still elapsed.
  const std::vector<ClockCase> cases = {
      {"a chime's sounds hold the ticks back", at(14, 59, 30), never, u"1",
       {run(31, 20), run(9)}, strokes(3) + std::vector{kTimer}},
      {"across a sleep", at(10, 0, 0), never, u"5", {run(60), sleep(600), run(1)}, {kTimer}},
      {"the clock set back an hour", at(10, 0, 0), never, u"1",
       {run(30), setTo(9, 0, 30), run(29), run(1)}, {kTimer}},
  };
  for (const ClockCase& c : cases) runCase(c);
}

TEST_F(SoundReminderTest, CountdownRingsOnceTheElapsedSecondsReachItsLength) {
  struct CountdownCase {
    const char16_t* minutes;
    int ringsAfterSeconds;  // 0: never runs
  };
  // Ticks come once a second, so a broken length rings at the next whole one: 1.01 minutes is 60.6
  // seconds, not reached at 60 but at 61. Less than one whole minute, or text that is no number,
  // starts nothing.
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
    // True for a refused length too, since the result tells only whether the files were written.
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
  // 100 seconds after the first start but only 50 after the second, so it must still be silent.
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
  // Building this object takes over the ticks of the three timers from the fixture's own
  // reminders.
  reminders::SoundReminders real(*application, *systemPlayer, steadyClock, form->alarmTimer,
                                 form->chimeTimer, form->countdownTimer);
  reminders::ReminderChoice choice;
  choice.alarm = true;
  choice.alarmTime = {9, 1};
  choice.alarmFile = appPath("no such sound.wav");
  ASSERT_TRUE(real.set(choice));
  // The clock has to pass 9:01 within these seconds, or the alarm would not fall due and its timer
  // would stay on.
  runFor(61);
  EXPECT_FALSE(form->alarmTimer.enabled());
  EXPECT_TRUE(host.messages.empty());
}

}  // namespace
}  // namespace app::reminders::testing
