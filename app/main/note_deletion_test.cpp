/*
 * Checks the deletion of notes at two levels: the parsing and matching of typed dates on their
 * own, and the menu commands run through the main window with queued inputs and answers. The
 * window tests write their files before start(), press Ctrl+D for the focused pane's note or
 * Ctrl+L for deletion by date, and then look at the folder, the messages and the speech. The last
 * two cover the dummy file, which is deleted from the same menu.
 */
#include <gtest/gtest.h>

#include "app/main/deletion_dates.h"
#include "app/core/fake_programs.h"
#include "app/core/immutable_file.h"
#include "app/main/main_form_fixture.h"
#include "app/main/menu_commands.h"

namespace app::main::testing {
namespace {

using Texts = std::vector<std::u16string>;
using ui::ctrl;
using ui::key::letter;

// 1991 is the first year accepted. A trailing star is allowed after a month but not after a year
// or an incomplete day. Days must exist, so 29 February passes for 2004 and fails for 2001.
TEST(DeletionDates, AYearAfter1990AMonthOrAnExistingDay) {
  const struct {
    const char16_t* answer;
    const char16_t* description;  // nullptr: refused
    const char16_t* prefix;
    bool wholeRange;
  } cases[] = {
      {u"2001", u"2001年", u"2001", true},
      {u"1991", u"1991年", u"1991", true},
      {u"1990", nullptr, u"", false},
      {u"200107", u"2001年7月", u"200107", true},
      {u"200107*", u"2001年7月", u"200107", true},
      {u"20010731", u"2001年7月31日", u"20010731", false},
      {u"20010229", nullptr, u"", false},
      {u"20040229", u"2004年2月29日", u"20040229", false},
      {u"20010231", nullptr, u"", false},
      {u"200113", nullptr, u"", false},
      {u"200100", nullptr, u"", false},
      {u"2001*", nullptr, u"", false},
      {u"2001073", nullptr, u"", false},
      {u"2001073*", nullptr, u"", false},
      {u"abcd", nullptr, u"", false},
      {u"20a1", nullptr, u"", false},
      {u"2001ab", nullptr, u"", false},
      {u"200", nullptr, u"", false},
  };
  for (const auto& c : cases) {
    const auto dates = parseDeletionDates(c.answer);
    const std::string answer = base::toUtf8(c.answer);
    ASSERT_EQ(dates.has_value(), c.description != nullptr) << answer;
    // A refused answer has no description, prefix or range to compare.
    if (!dates) continue;
    EXPECT_EQ(dates->description, c.description) << answer;
    EXPECT_EQ(dates->prefix, c.prefix) << answer;
    EXPECT_EQ(dates->wholeRange, c.wholeRange) << answer;
  }
}

// The prefix alone is not enough: 200107.txt and 200107 memo.txt both begin with 200107 but do not
// name a day. The extension matches in either letter case.
TEST(DeletionDates, OnlyDailyNotesAreCovered) {
  const auto month = *parseDeletionDates(u"200107");
  EXPECT_TRUE(coversDailyNote(month, u"20010731.txt"));
  EXPECT_TRUE(coversDailyNote(month, u"20010701.TXT"));
  EXPECT_FALSE(coversDailyNote(month, u"20010801.txt"));
  EXPECT_FALSE(coversDailyNote(month, u"200107 memo.txt")) << "not a daily note";
  EXPECT_FALSE(coversDailyNote(month, u"200107.txt"));
  const auto day = *parseDeletionDates(u"20010731");
  EXPECT_TRUE(coversDailyNote(day, u"20010731.txt"));
  EXPECT_FALSE(coversDailyNote(day, u"20010730.txt"));
}

class NoteDeletionTest : public MainFormTest {
 protected:
  // The deletion commands belong to the settings menu, so that menu is connected here, after the
  // fake programs are in place.
  void connect() override {
    application->programs = std::make_unique<core::testing::FakePrograms>();
    connectSettingsMenu(*form, *application);
  }
  // note() holds no value when the file does not exist.
  bool noteExists(const std::u16string& name) const { return note(name).has_value(); }
};

TEST_F(NoteDeletionTest, EachPaneAsksItsQuestionAndDeletesItsFile) {
  const struct {
    core::Pane pane;
    const char16_t* file;
    const char16_t* question;
  } cases[] = {
      {core::Pane::Daily, u"20010731.txt", u"この予定表ファイルを削除しますか"},
      {core::Pane::Yearly, u"0731.txt", u"この年別ファイルを削除しますか"},
      {core::Pane::Monthly, u"31.txt", u"この月別ファイルを削除しますか"},
      {core::Pane::Weekly, u"Tuesday.txt", u"この週別ファイルを削除しますか"},
      {core::Pane::NthWeekday, u"k5 3.txt", u"この週間ファイルを削除しますか"},
  };
  // All five notes belong to 31 July 2001, so every pane has a file to delete when the window
  // opens.
  for (const auto& c : cases) writeNote(c.file, u"消す");
  start();
  for (const auto& c : cases) {
    ui::TextBox& pane = form->paneBox(c.pane);
    pane.focus();
    // The same key is pressed twice: No must leave the file, and Yes must then remove it.
    host.answers = {ui::Answer::No};
    host.press(ctrl(letter('D')));
    EXPECT_TRUE(noteExists(c.file)) << "No keeps it";
    said();
    host.answers = {ui::Answer::Yes};
    host.press(ctrl(letter('D')));
    // Messages pile up over the cases, two for each, so the size is only a lower bound and the
    // latest one is compared.
    ASSERT_GE(host.messages.size(), 2U);
    EXPECT_EQ(host.messages.back().text, c.question);
    EXPECT_EQ(host.messages.back().title, u"削除");
    EXPECT_FALSE(noteExists(c.file));
    EXPECT_EQ(said(), Texts{u"削除しました"});
    EXPECT_EQ(pane.text(), u"");
    EXPECT_FALSE(form->notes().changed(c.pane));
  }
  // The loop has deleted all the files, so the same key in the daily pane now has nothing to ask
  // about.
  host.messages.clear();
  form->dailyPane.focus();
  host.press(ctrl(letter('D')));
  EXPECT_TRUE(host.messages.empty()) << "no file: no question";
}

// One file serves every Tuesday, so deleting it on 31 July must also leave 7 August without a
// weekly note.
TEST_F(NoteDeletionTest, ADeletedPaneIsUnchangedAndAWeeklyNoteIsGoneForEveryWeek) {
  writeNote(u"Tuesday.txt", u"ごみ");
  start();
  form->weeklyPane.focus();
  host.answers = {ui::Answer::Yes};
  host.press(ctrl(letter('D')));
  EXPECT_FALSE(form->notes().changed(core::Pane::Weekly));
  form->moveTo(base::makeDate(2001, 8, 7));
  EXPECT_EQ(form->weeklyPane.text(), u"") << "the next Tuesday shows no weekly note";
}

TEST_F(NoteDeletionTest, DeletingByDateAsksAgainUntilADateIsValid) {
  for (const char16_t* name :
       {u"20010731.txt", u"20010101.txt", u"20011231.txt", u"20020101.txt", u"0731.txt"}) {
    writeNote(name, u"予定");
  }
  start();
  // The first three inputs are refused in turn: a year too early, a day that does not exist and a
  // thirteenth month. Each raises a message, hence three Ok answers before the Yes for 2001.
  host.inputs = {u"1990", u"20010231", u"200113", u"2001"};
  host.answers = {ui::Answer::Ok, ui::Answer::Ok, ui::Answer::Ok, ui::Answer::Yes};
  said();
  host.press(ctrl(letter('L')));
  ASSERT_EQ(host.messages.size(), 4U) << ui::headless::describe(host.messages);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(host.messages[i].text, u"指定した日付は不正です");
  EXPECT_EQ(host.messages[3].text, u"2001年の予定表を削除しますか");
  EXPECT_EQ(host.messages[3].title, u"削除");
  EXPECT_EQ(host.prompts.back().prompt, u"削除する予定表の日付を入れて下さい");
  // Three of the five files are daily notes of 2001. The one from 2002 and the yearly note
  // 0731.txt must survive.
  EXPECT_EQ(said(), Texts{u"3個のファイルを削除しました"});
  EXPECT_FALSE(noteExists(u"20010731.txt") || noteExists(u"20010101.txt") ||
               noteExists(u"20011231.txt"));
  EXPECT_TRUE(noteExists(u"20020101.txt") && noteExists(u"0731.txt"));
  EXPECT_EQ(form->dailyPane.text(), u"") << "the selected date's note was among them";
  EXPECT_FALSE(form->notes().changed(core::Pane::Daily));
  EXPECT_EQ(form->yearlyPane.text(), u"予定\r\n");
}

// Three ways to end without deleting: an empty date ends silently, No keeps the file, and a year
// without notes gives a message instead of the question.
TEST_F(NoteDeletionTest, DeletingByDateStopsOnEmptyNoOrNoFiles) {
  writeNote(u"20010730.txt", u"予定");
  start();
  host.inputs = {u""};
  host.press(ctrl(letter('L')));
  EXPECT_TRUE(host.messages.empty());

  host.inputs = {u"20010730"};
  host.answers = {ui::Answer::No};
  host.press(ctrl(letter('L')));
  EXPECT_EQ(host.messages.back().text, u"2001年7月30日の予定表を削除しますか");
  EXPECT_TRUE(noteExists(u"20010730.txt"));

  host.inputs = {u"1995"};
  host.press(ctrl(letter('L')));
  EXPECT_EQ(host.messages.back().text, u"ファイルが在りません");
  EXPECT_EQ(host.messages.back().title, u"エラー");
}

// The first click deletes the file and says so. The second finds none and must stay silent, which
// leaves a single spoken text.
TEST_F(NoteDeletionTest, TheDummyFileIsDeletedAndSaidOnlyOnce) {
  ASSERT_TRUE(base::replaceFile(appPath("dayleaf.stm"), ""));
  start();
  said();
  ASSERT_TRUE(host.clickMenu(form->menu.deleteDummyFiles));
  ASSERT_TRUE(host.clickMenu(form->menu.deleteDummyFiles));
  EXPECT_EQ(said(), Texts{u"ダミーファイルを削除しました"});
  EXPECT_FALSE(base::fileExists(appPath("dayleaf.stm")));
}

TEST_F(NoteDeletionTest, ADummyFileThatCannotBeDeletedIsReported) {
  ASSERT_TRUE(base::replaceFile(appPath("dayleaf.stm"), ""));
  start();
  // Locked after start(), so that only the deletion meets the obstacle.
  const auto locked = core::testing::ImmutableFile::make(folder_ / "dayleaf.stm");
  if (!locked) GTEST_SKIP() << "the file system cannot make a file undeletable here";
  said();
  ASSERT_TRUE(host.clickMenu(form->menu.deleteDummyFiles));
  EXPECT_TRUE(said().empty());
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, appPath("dayleaf.stm") + u"を削除できませんでした");
}

}  // namespace
}  // namespace app::main::testing
