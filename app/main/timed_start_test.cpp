/*
 * Plays "/p" starts at chosen times of a fixed day and checks whether each one reads the schedule,
 * ends in silence or carries on. The last write time of the stamp file is what one start leaves
 * for the next, so tests set it with makeStamp before starting. A start that may read passes
 * through beginTimedStart, the reading of the notes and then endTimedStart, which either closes
 * the form or calls usualStart.
 */
#include "app/main/timed_start.h"

#include <algorithm>

#include "app/core/fake_programs.h"
#include "app/core/file_stamp.h"
#include "app/main/main_form_fixture.h"
#include "platform/file_times.h"

namespace app::main::testing {
namespace {

using Texts = std::vector<std::u16string>;

// A Tuesday, which is why Tuesday.txt belongs to this day's schedule.
const base::Date kToday = base::makeDate(2001, 7, 31);

class TimedStartTest : public MainFormTest {
 protected:
  void connect() override {
    auto fake = std::make_unique<core::testing::FakePrograms>();
    programs = fake.get();
    application->programs = std::move(fake);
    connectTimedStart(*form, features, *application);
    // May be set after connecting, because the handler looks up features.usualStart only when the
    // reading has ended.
    features.usualStart = [this] { usualStartRan = true; };
  }
  // A "/p" start at the time of day.
  void startTimed(int hour, int minute) { startAt({kToday, hour, minute, 0}, true); }
  std::u16string stampPath() const { return appPath("dayleaf.stm"); }
  // Only the file's time matters to the timed start, so the file needs no content.
  void makeStamp(const base::Date& day, int hour) {
    ASSERT_TRUE(base::replaceFile(stampPath(), ""));
    ASSERT_TRUE(platform::setFileLastWriteTime(stampPath(), {day, hour, 0, 0}));
  }
  std::optional<platform::LocalTime> stamp() const {
    return platform::fileLastWriteTime(stampPath());
  }
  bool running() const { return host.isOpen(*form); }
  // The spoken heading serves as the sign that the schedule was read, whatever notes follow it.
  bool readToday(const Texts& texts) const {
    return std::ranges::find(texts, u"今日の予定") != texts.end();
  }

  core::testing::FakePrograms* programs = nullptr;
  bool usualStartRan = false;
};

// The default start hour is 5, and 4:30 counts as hour 4. Leaving no stamp matters: one made now
// would silence the first start after 5 o'clock.
TEST_F(TimedStartTest, BeforeTheStartHourItEndsAtOnceAndMakesNoStamp) {
  startTimed(4, 30);
  EXPECT_FALSE(running());
  EXPECT_FALSE(base::fileExists(stampPath()));
  EXPECT_EQ(said(), Texts{});
}

TEST_F(TimedStartTest, TheFirstStartAfterTheHourStampsTheDayReadsTodayAndEnds) {
  writeNote(u"20010731.txt", u"歯医者 10時");
  writeNote(u"Tuesday.txt", u"ごみの日");
  ASSERT_TRUE(base::writeText(appPath("readtime.dat"), u"2000\r\n"));
  startTimed(5, 10);

  EXPECT_EQ(host.clockMs(), 2000) << "the reading wait of readtime.dat";
  const auto written = stamp();
  ASSERT_TRUE(written);
  EXPECT_EQ(written->date, kToday);
  EXPECT_EQ(written->hour, 5);
  // The dated note and the weekday note are spoken as one text after the heading.
  EXPECT_EQ(said(), (Texts{u"今日の予定", u"歯医者 10時\r\n\r\n\r\n\r\nごみの日\r\n\r\n\r\n"}));
  EXPECT_FALSE(running()) << "ExitAfterStartOption is on by default";
  EXPECT_FALSE(usualStartRan);
}

TEST_F(TimedStartTest, WithAStampOfTodayOrALaterDayItEndsAtOnceInSilence) {
  const struct {
    base::Date stampDay;
    int hour;
  } cases[] = {{kToday, 23}, {base::makeDate(2001, 8, 2), 6}, {base::makeDate(2001, 7, 30), 4}};
  for (const auto& c : cases) {
    makeStamp(c.stampDay, 1);
    startTimed(c.hour, 0);
    EXPECT_FALSE(running()) << c.hour;
    EXPECT_EQ(said(), Texts{}) << c.hour;
    EXPECT_EQ(stamp()->date, c.stampDay) << "the stamp stays";
  }
}

TEST_F(TimedStartTest, AStampOfAnEarlierDayReadsAgain) {
  // 20010731 > 20010730 and 7 >= 5, so both conditions hold and the stamp moves to the present
  // time.
  makeStamp(base::makeDate(2001, 7, 30), 6);
  startTimed(7, 0);
  EXPECT_TRUE(readToday(said()));
  EXPECT_EQ(stamp()->date, kToday);
  EXPECT_EQ(stamp()->hour, 7);
}

TEST_F(TimedStartTest, EveryTimeOptionReadsOnEachStartAndLeavesTheStampAlone) {
  // Today's stamp alone would stop this start; flag 5, StartOptionEveryTime, overrides it and also
  // skips setting the stamp, which therefore keeps hour 6 although it is 8.
  setOptions({2, 5, 6});
  makeStamp(kToday, 6);
  startTimed(8, 0);
  EXPECT_TRUE(readToday(said()));
  EXPECT_EQ(stamp()->hour, 6);
  EXPECT_FALSE(running());
}

TEST_F(TimedStartTest, WithoutExitOptionItGoesOnWithTheCalendarShown) {
  // Flag 2, ExitAfterStartOption, is left out, so the form stays open and the calendar hidden for
  // the reading has to return. Flag 10 brings the holder list with it.
  setOptions({6, 10});
  startTimed(9, 0);
  EXPECT_TRUE(readToday(said()));
  ASSERT_TRUE(running());
  EXPECT_FALSE(application->startedByOption);
  EXPECT_TRUE(form->calendar.visible() && form->calendar.enabled());
  EXPECT_TRUE(form->holderList.visible()) << "the holder list is switched on";
  EXPECT_TRUE(usualStartRan) << "the chime starts as after a usual start";
  EXPECT_EQ(host.focused(), &form->dailyPane);
}

TEST_F(TimedStartTest, ExitProgramsRunInFileOrderSkippingEmptyLines) {
  setOptions({2, 6, 16});
  // A line of blanks counts as empty too; the other lines are started with their arguments
  // untouched.
  ASSERT_TRUE(base::writeLines(appPath("prog.dat"), {u"", u"mailer.exe -check", u"  ", u"news"}));
  startTimed(6, 0);
  EXPECT_EQ(programs->started, (Texts{u"mailer.exe -check", u"news"}));
  EXPECT_FALSE(running());
}

TEST_F(TimedStartTest, ExitProgramsNeedTheirOption) {
  // By default the program ends after the reading, but RunProgramOnExit is off, so the file alone
  // starts nothing.
  ASSERT_TRUE(base::writeLines(appPath("prog.dat"), {u"news"}));
  startTimed(6, 0);
  EXPECT_EQ(programs->started, Texts{});
}

TEST_F(TimedStartTest, WithoutTheSpeechObjectItNeitherWaitsNorSpeaksButStillStamps) {
  // Must be set before the start. The wait exists only to let other speech pass, so without speech
  // the clock does not move.
  withoutSpeechObject = true;
  startTimed(6, 0);
  EXPECT_EQ(host.clockMs(), 0);
  EXPECT_TRUE(stamp());
  EXPECT_FALSE(running());
}

TEST_F(TimedStartTest, AStampThatCannotBeSetIsReported) {
  start();
  form->close();
  // The file was never made, so setting its time fails and the user is told.
  core::changeFileStamp(*application, host, appPath("missing.stm"));
  ASSERT_EQ(host.messages.size(), 1U);
  EXPECT_EQ(host.messages[0].text, u"タイムスタンプが正しくありません。");
}

}  // namespace
}  // namespace app::main::testing
