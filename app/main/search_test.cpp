/*
 * Drives the search menu, the results window and the tag jump through the main form, with a
 * scripted host in place of a user. Prompt texts, message box answers and a script for the modal
 * window are queued first; one key press then runs the search to its end. Checks inside the script
 * see the results window while it is open, and checks after searchFor() see the main window once
 * it has closed. The tag jump tests add a fake program starter and a recording editor callback.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/core/fake_programs.h"
#include "app/core/immutable_file.h"
#include "app/main/main_form_fixture.h"
#include "app/main/search_commands.h"
#include "app/core/search_hits.h"
#include "app/main/search_results_form.h"
#include "app/core/tag_jump_extensions.h"
#include "platform/shell.h"

namespace app::main::testing {
namespace {

using ui::ctrl;
using ui::plain;
using ui::key::function;
using ui::key::letter;

class SearchTest : public MainFormTest {
 protected:
  // Searches for the text; `inWindow` runs in the results window.
  void searchFor(const std::u16string& text,
                 std::function<void(SearchResultsForm&)> inWindow = nullptr) {
    // Queued before F3 is pressed, because the prompt and the modal window both run inside that
    // key press.
    host.inputs.push_back(text);
    if (inWindow) {
      host.modalScripts.push_back(
          [inWindow](ui::Form& f) { inWindow(dynamic_cast<SearchResultsForm&>(f)); });
    }
    host.press(plain(function(3)));
  }
  // The list needs the focus, since Enter reaches decide() through the list's own key handler.
  void choose(SearchResultsForm& window, int index) {
    window.hitList.setSelectedIndex(index);
    window.hitList.focus();
    host.press(ui::key::kReturn);
  }
  SearchCommands& commands() { return form->searchCommands(); }
  // The three notes of the usual case, each holding "会議".
  void writeThreeHits() {
    writeNote(u"Tuesday.txt", u"週の会議");
    writeNote(u"0731.txt", u"年の会議");
    // Holds the word on two lines yet gives one hit, for the first of them.
    writeNote(u"20010731.txt", u"朝\r\n会議 A\r\n会議 B");
    // Lacks the word, so it must not appear among the hits.
    writeNote(u"20010801.txt", u"休み");
  }
};

TEST_F(SearchTest, HitsAreListedDailyYearlyWeeklyAndTheChoiceMovesToItsNextDate) {
  writeThreeHits();
  start(base::makeDate(2001, 7, 27));  // a Friday
  // Only 31 July has a notice, so the box can show it only if it was composed after the move.
  features.noticesText = [](const base::Date& d) {
    return std::u16string(d == base::makeDate(2001, 7, 31) ? u"お知らせ\r\n" : u"");
  };
  std::vector<std::u16string> items;
  searchFor(u"会議", [&](SearchResultsForm& w) {
    EXPECT_EQ(w.caption(), u"検索");
    EXPECT_FALSE(form->noticesBox.visible());
    items = w.hitList.items();
    // Index 2 is the weekly hit; the next Tuesday after Friday 27 July is 31 July.
    choose(w, 2);
  });
  EXPECT_EQ(host.prompts.back().prompt, u"検索文字を入れて下さい");
  EXPECT_EQ(items,
            (std::vector<std::u16string>{u"1 2001年7月31日\r\n会議 A", u"2 7月31日\r\n年の会議",
                                         u"3 火曜日\r\n週の会議"}));
  EXPECT_EQ(form->selectedDate(), base::makeDate(2001, 7, 31));
  EXPECT_EQ(commands().currentHit(), 2u);
  // The notices box is back, composed for the date moved to.
  EXPECT_TRUE(form->noticesBox.visible());
  EXPECT_EQ(form->noticesBox.text(), u"お知らせ\r\n");
}

TEST_F(SearchTest, AChoiceMadeFromTheCalendarSkipsOnlyTheReadingAsTheWindowCloses) {
  writeThreeHits();
  start(base::makeDate(2001, 7, 27));
  form->calendar.focus();
  // A bare said() throws away what was spoken so far, so the later checks see new speech only.
  said();
  searchFor(u"会議", [&](SearchResultsForm& w) { choose(w, 0); });
  // The calendar gets the focus back while 27 July is still selected, and that old date must not
  // be read out.
  for (const auto& text : said()) {
    EXPECT_FALSE(text.starts_with(u"2001年 7月 27日")) << base::toUtf8(text);
  }
  // Only the one reading is skipped: asked for with Ctrl+K, the new date is spoken.
  host.press(ctrl(letter('K')));
  EXPECT_TRUE(lastSaid().starts_with(u"2001年 7月 31日 火曜日")) << base::toUtf8(lastSaid());
}

TEST_F(SearchTest, KindsAndDisplayNames) {
  struct Case {
    std::u16string_view file;
    std::optional<core::Pane> kind;
    std::u16string_view name;
  };
  // In "k5 3.txt" the 5 is the week and the 3 the weekday counted from Sunday as 1, hence the
  // fifth Tuesday. The last two names have no note shape.
  const Case cases[] = {{u"20010105.txt", core::Pane::Daily, u"2001年1月5日"},
                        {u"0105.txt", core::Pane::Yearly, u"1月5日"},
                        {u"05.txt", core::Pane::Monthly, u"5日"},
                        {u"Wednesday.txt", core::Pane::Weekly, u"水曜日"},
                        {u"someday.txt", core::Pane::Weekly, u"土曜日"},
                        {u"k5 3.txt", core::Pane::NthWeekday, u"第5火曜日"},
                        {u"notes.txt", std::nullopt, u""},
                        {u"day.txt", std::nullopt, u""}};
  for (const Case& c : cases) {
    const auto shape = core::noteShapeOf(c.file);
    // Has to stop the test on a mismatch, because the lines below dereference both optionals.
    ASSERT_EQ(shape.has_value(), c.kind.has_value()) << base::toUtf8(c.file);
    if (!shape) continue;
    EXPECT_EQ(shape->kind, *c.kind);
    EXPECT_EQ(shape->displayName, c.name);
  }
}

TEST_F(SearchTest, EmptyTextFindsFilesWithANonEmptyLineAndNothingFoundSaysSo) {
  writeNote(u"20010731.txt", u"\r\n\r\nfirst\r\nsecond");
  writeNote(u"20010801.txt", u"\r\n");
  start();
  const auto outcome = core::searchNotes(application->holderFolder, u"");
  // Empty text matches the first line that is not blank, so the note holding only a line end gives
  // no hit.
  ASSERT_EQ(outcome.hits.size(), 1u);
  EXPECT_EQ(outcome.hits[0].line, u"first");
  searchFor(u"nowhere");
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, u"見つかりません");
  EXPECT_EQ(host.messages[0].title, u"エラー");
  // With nothing found, the results window is not opened at all.
  EXPECT_TRUE(host.modalForms.empty());
  // Letter case counts.
  EXPECT_TRUE(core::searchNotes(application->holderFolder, u"FIRST").hits.empty());
}

TEST_F(SearchTest, AnEmptyHolderHasNoFiles) {
  start();
  searchFor(u"x");
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, u"ファイルが在りません");
}

TEST_F(SearchTest, DeletingHitTwoOfThreeRenumbersAndLineTwoIsTheFormerThird) {
  writeThreeHits();
  start(base::makeDate(2001, 7, 27));
  std::vector<std::u16string> items;
  searchFor(u"会議", [&](SearchResultsForm& w) {
    w.hitList.setSelectedIndex(1);
    host.answers.push_back(ui::Answer::Yes);
    said();
    // A failed ASSERT in this lambda ends only the lambda; the test goes on after searchFor().
    ASSERT_TRUE(host.clickMenu(w.menu.remove));
    EXPECT_EQ(host.messages.back().text, notePath(u"0731.txt") + u"削除しますか");
    items = w.hitList.items();
    // The selection stays at index 1, where the former third hit now stands with the number 2.
    EXPECT_EQ(w.hitList.selectedIndex(), 1);
    EXPECT_EQ(lastSaid(), u"2 火曜日\r\n週の会議");
    choose(w, 1);
  });
  EXPECT_FALSE(base::fileExists(notePath(u"0731.txt")));
  EXPECT_EQ(items,
            (std::vector<std::u16string>{u"1 2001年7月31日\r\n会議 A", u"2 火曜日\r\n週の会議"}));
  EXPECT_EQ(form->selectedDate(), base::makeDate(2001, 7, 31));
  // The window erased the hit from the vector that SearchCommands owns, so stepping sees two hits
  // too.
  EXPECT_EQ(commands().hits().size(), 2u);
}

TEST_F(SearchTest, WithEveryHitDeletedTheBoxTakesNoTextThatWouldHaveNoFile) {
  writeNote(u"20010731.txt", u"会議");
  start();
  searchFor(u"会議", [&](SearchResultsForm& w) {
    host.answers.push_back(ui::Answer::Yes);
    ASSERT_TRUE(host.clickMenu(w.menu.remove));
    EXPECT_EQ(lastSaid(), u"リストがありません");
    w.editBox.focus();
    host.type(u"メモ");
    // With no hit left to load, the box stays read-only and swallows the typing.
    EXPECT_EQ(w.editBox.text(), u"");
    EXPECT_TRUE(w.editBox.readOnly());
    host.press(ui::key::kEscape);
  });
  EXPECT_EQ(host.messages.size(), 1u);  // the delete question only
}

TEST_F(SearchTest, TheEditBoxLoadsSpeaksFromTheTextAndSaves) {
  writeThreeHits();
  start();
  searchFor(u"会議", [&](SearchResultsForm& w) {
    said();
    w.editBox.focus();
    // Focus announces the box first, then the text from the first match to the end of its line.
    EXPECT_EQ(said(), (std::vector<std::u16string>{u"編集", u"会議 A"}));
    EXPECT_EQ(w.editBox.text(), u"朝\r\n会議 A\r\n会議 B\r\n");
    EXPECT_EQ(w.editBox.selStart(), 3u);
    host.press(plain(function(9)));
    EXPECT_EQ(lastSaid(), u"2の1");
    host.type(u"新");
    ASSERT_TRUE(host.clickMenu(w.menu.save));
    w.hitList.focus();
    // The text was saved just before, so Down empties the box without a question.
    host.press(ui::key::kDown);
    EXPECT_EQ(w.editBox.text(), u"");
    host.press(letter('J'));
    EXPECT_EQ(host.clipboardText(),
              u"1 2001年7月31日\r\n会議 A\r\n2 7月31日\r\n年の会議\r\n3 火曜日\r\n週の会議\r\n");
    ASSERT_TRUE(host.clickMenu(w.menu.back));
  });
  EXPECT_EQ(base::decodeText(*note(u"20010731.txt")), u"朝\r\n新会議 A\r\n会議 B\r\n");
  // Going back by the menu is not a choice, so no hit becomes current.
  EXPECT_EQ(commands().currentHit(), std::nullopt);
}

TEST_F(SearchTest, SteppingBeepsAtTheEndsAndBeforeAnySearch) {
  writeThreeHits();
  start(base::makeDate(2001, 7, 27));
  // There are no hits yet, so the first target, 0, is already past the end.
  form->menu.searchNext.click();
  EXPECT_EQ(host.beeps, 1);
  searchFor(u"会議");  // closed without a choice
  // Hits exist now but none is current; previous aims at -1 and beeps, leaving next to start at
  // hit 0.
  form->menu.searchPrevious.click();
  EXPECT_EQ(host.beeps, 2);
  // The daily, yearly and weekly hits fall on the same day. Once 31 July is selected it counts as
  // its own next date, so the later steps stay there.
  const base::Date expected[] = {base::makeDate(2001, 7, 31), base::makeDate(2001, 7, 31),
                                 base::makeDate(2001, 7, 31)};
  for (const auto& date : expected) {
    form->menu.searchNext.click();
    EXPECT_EQ(form->selectedDate(), date);
  }
  EXPECT_EQ(commands().currentHit(), 2u);
  form->menu.searchNext.click();
  // Index 3 of three hits is refused and hit 2 stays current, which is why previous then reaches
  // 1.
  EXPECT_EQ(host.beeps, 3);
  form->menu.searchPrevious.click();
  EXPECT_EQ(commands().currentHit(), 1u);
}

TEST_F(SearchTest, HitsBeyondTheWeeklySlotsAreLeftOutAndCounted) {
  writeNote(u"saturday.txt", u"x");
  writeNote(u"someday.txt", u"x");
  start();
  said();
  searchFor(u"x");
  // Two files match, but one hit is listed and the other goes into the spoken count.
  EXPECT_EQ(commands().hits().size(), 1u);
  EXPECT_EQ(said().front(), u"1件は多すぎるため一覧に入れていません");
}

TEST_F(SearchTest, TheBoxIsSavedOnlyWhenLoadedAndOnlyToTheHitItCameFrom) {
  writeThreeHits();
  start(base::makeDate(2001, 7, 27));
  // The bytes before anything is typed, compared again at the end to show that the file was not
  // written.
  const auto daily = note(u"20010731.txt");
  searchFor(u"会議", [&](SearchResultsForm& w) {
    ASSERT_TRUE(host.clickMenu(w.menu.save));  // nothing loaded yet
    EXPECT_EQ(note(u"20010731.txt"), daily);
    w.editBox.focus();
    host.type(u"新");
    // The list's type-ahead and a click move the selection without a key
    // the list sees.
    w.hitList.focus();
    host.answers = {ui::Answer::No};
    // Setting the index runs the list's onChange, the path a click takes, and not the arrow key
    // handling.
    w.hitList.setSelectedIndex(2);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, u"保存されていないテキストがあります　保存しますか");
    EXPECT_EQ(w.editBox.text(), u"");
    // The No emptied the box and unbound it from its file, so this save has nothing to write.
    ASSERT_TRUE(host.clickMenu(w.menu.save));
    w.editBox.focus();
    EXPECT_EQ(w.editBox.text(), u"週の会議\r\n");
    host.type(u"次回");
    w.hitList.focus();
    host.answers = {ui::Answer::Yes};
    // The selection is already on the daily hit when the Yes is given, yet the text must go to
    // Tuesday.txt, where it was loaded from.
    w.hitList.setSelectedIndex(0);
    EXPECT_EQ(w.editBox.text(), u"");
    ASSERT_TRUE(host.clickMenu(w.menu.back));
  });
  EXPECT_EQ(note(u"20010731.txt"), daily);
  // Saved as loaded: no blank line is added at its end.
  EXPECT_EQ(base::decodeText(note(u"Tuesday.txt").value_or("")), u"週の次回会議\r\n");
}

TEST_F(SearchTest, ClosingWithAnEditedBoxAsksAndTheMainWindowShowsWhatWasSavedOrDeleted) {
  writeThreeHits();
  // The default start date shows the very notes that are changed below, so the panes must be read
  // again.
  start();  // 31 July: the daily and the yearly hit are shown
  said();
  searchFor(u"会議", [&](SearchResultsForm& w) {
    w.hitList.setSelectedIndex(1);
    host.answers = {ui::Answer::Yes};
    ASSERT_TRUE(host.clickMenu(w.menu.remove));
    w.hitList.setSelectedIndex(0);
    w.editBox.focus();
    host.type(u"新");
    host.answers = {ui::Answer::Yes};
    host.press(ui::key::kEscape);
    EXPECT_EQ(host.messages.back().text, u"保存されていないテキストがあります　保存しますか");
  });
  // An empty queue proves that the script ran, so its checks were really made.
  EXPECT_TRUE(host.modalScripts.empty());
  // No hit was chosen, so the panes are refreshed because of filesChanged(), not by a move.
  EXPECT_TRUE(form->dailyPane.text().starts_with(u"朝\r\n新会議 A\r\n"))
      << base::toUtf8(form->dailyPane.text());
  EXPECT_EQ(form->yearlyPane.text(), u"");
  // Text read again from the files must not count as unsaved typing.
  EXPECT_FALSE(form->notes().anyChanged());
}

TEST_F(SearchTest, ABoxWhoseSaveFailsKeepsItsTextAndTheListStays) {
  writeThreeHits();
  start();
  const auto locked = core::testing::ImmutableFile::make(folder_ / "yorozu" / "20010731.txt");
  if (!locked) GTEST_SKIP() << "the file system cannot make a file unwritable here";
  searchFor(u"会議", [&](SearchResultsForm& w) {
    w.editBox.focus();
    host.type(u"新");
    w.hitList.focus();
    host.answers = {ui::Answer::Yes};
    // The failed save marks the key as handled, so the selection stays on the first hit.
    host.press(ui::key::kDown);
    EXPECT_EQ(host.messages.back().text, notePath(u"20010731.txt") + u"に保存できませんでした");
    EXPECT_EQ(w.hitList.selectedIndex(), 0);
    EXPECT_EQ(w.editBox.text(), u"朝\r\n新会議 A\r\n会議 B\r\n");
    host.answers = {ui::Answer::Yes};
    host.press(ui::key::kEscape);  // fails again: the window stays
    EXPECT_EQ(w.editBox.text(), u"朝\r\n新会議 A\r\n会議 B\r\n");
    // Only No lets the window go, giving up the text that cannot be saved.
    host.answers = {ui::Answer::No};
    host.press(ui::key::kEscape);
  });
  EXPECT_TRUE(host.modalScripts.empty());
}

TEST_F(SearchTest, AWeeklyHitInAnyLetterCaseMovesAndAHitWithoutADateKeepsThePanes) {
  writeNote(u"tuesday.txt", u"会議");
  writeNote(u"someday.txt", u"会議");
  start(base::makeDate(2001, 7, 27));
  form->dailyPane.focus();
  host.type(u"書きかけ");
  said();
  searchFor(u"会議", [&](SearchResultsForm& w) {
    EXPECT_EQ(w.hitList.items(),
              (std::vector<std::u16string>{u"1 火曜日\r\n会議", u"2 土曜日\r\n会議"}));
    choose(w, 1);
  });
  // The Saturday hit leads to no date: that is spoken, and the date and the unsaved typing stay as
  // they were.
  EXPECT_EQ(said().back(), u"見つかりません");
  EXPECT_EQ(form->selectedDate(), base::makeDate(2001, 7, 27));
  EXPECT_EQ(form->dailyPane.text(), u"書きかけ");
  EXPECT_TRUE(form->notes().changed(core::Pane::Daily));
  // The hit became current although the move failed, so previous goes from 1 to 0, the Tuesday
  // note.
  form->menu.searchPrevious.click();
  EXPECT_EQ(form->selectedDate(), base::makeDate(2001, 7, 31));
}

TEST_F(SearchTest, WithTheSaveQuestionOnAChoiceAndAStepAskFirst) {
  setOptions({9});  // AskSaveOnCalendarMove
  writeThreeHits();
  start(base::makeDate(2001, 7, 27));
  form->dailyPane.focus();
  host.type(u"メモ");
  host.answers = {ui::Answer::Yes};
  searchFor(u"会議", [&](SearchResultsForm& w) { choose(w, 0); });
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, u"保存されていないテキストがあります　保存しますか");
  // Saved under 27 July, the date being left, before the calendar moves on.
  EXPECT_TRUE(base::decodeText(note(u"20010727.txt").value_or("")).starts_with(u"メモ"));
  EXPECT_EQ(form->selectedDate(), base::makeDate(2001, 7, 31));
  host.messages.clear();
  form->yearlyPane.focus();
  host.type(u"追加");
  // The next hit is the yearly one on the same date. The question still comes, and No brings back
  // the text from the file.
  form->menu.searchNext.click();  // answered No
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, u"保存されていないテキストがあります　保存しますか");
  EXPECT_EQ(form->yearlyPane.text(), u"年の会議\r\n");
}

TEST_F(SearchTest, CharactersWithTwoCodePageEncodingsAreFoundInEither) {
  writeNoteBytes(u"20010731.txt", "\x87\x54\r\n");  // Ⅰ in the NEC row
  writeNoteBytes(u"20010801.txt", "\xFA\x4A\r\n");  // Ⅰ in the IBM row
  writeNoteBytes(u"20010802.txt", "\x87\x90\r\n");  // ≒ in the NEC row
  start();
  // Both byte forms decode to the same character, so one search text finds both notes.
  EXPECT_EQ(core::searchNotes(application->holderFolder, u"Ⅰ").hits.size(), 2u);
  EXPECT_EQ(core::searchNotes(application->holderFolder, u"≒").hits.size(), 1u);
  EXPECT_EQ(core::searchNotes(application->holderFolder, u"Ⅱ").hits.size(), 0u);
}

TEST_F(SearchTest, EveryFileIsExaminedAndHitsBeyondTheListAreCounted) {
  const auto notes = folder_ / "yorozu";
  std::filesystem::create_directories(notes);
  // The <= makes one file more than the list can hold, so exactly one hit is left over.
  for (int i = 0; i <= static_cast<int>(core::kMaxHits); ++i) {
    std::ofstream(notes / (std::to_string(20000000 + i) + ".txt")) << "x\r\n";
  }
  start();
  const auto outcome = core::searchNotes(application->holderFolder, u"x");
  EXPECT_EQ(outcome.hits.size(), core::kMaxHits);
  EXPECT_EQ(outcome.leftOut, 1u);
}

class TagJumpTest : public SearchTest {
 protected:
  core::testing::FakePrograms& startWithExtensions(const std::string& kakucho) {
    EXPECT_TRUE(base::replaceFile(appPath("kakucho.dat"), kakucho));
    start();
    auto fake = std::make_unique<core::testing::FakePrograms>();
    // Taken before the move, since the application owns the object afterwards; valid only while
    // that starter stays in place.
    programs_ = fake.get();
    application->programs = std::move(fake);
    application->openInEditor = [this](const std::u16string& path) {
      opened.push_back(path);
      return true;
    };
    return *programs_;
  }
  void jumpFrom(const std::u16string& paneText) {
    form->dailyPane.focus();
    form->dailyPane.setText(paneText);
    // The caret goes to the very end, so the last line of the text is the one that names the file.
    form->dailyPane.setSelection(paneText.size());
    host.press(ctrl(letter('T')));
  }
  core::testing::FakePrograms* programs_ = nullptr;
  std::vector<std::u16string> opened;  // files handed to the associated program
};

TEST_F(TagJumpTest, OpensListedExtensionsOnly) {
  const std::u16string memo = appPath("memo.txt");
  ASSERT_TRUE(base::replaceFile(memo, "m"));
  // Blanks around the entry and its capitals must not matter: it has to match memo.txt.
  core::testing::FakePrograms& programs = startWithExtensions("  TXT \r\n");
  jumpFrom(u"first\r\n  " + memo + u"  ");
  EXPECT_EQ(opened, std::vector<std::u16string>{memo});
  // An extension that is not listed ends the jump silently, with no message and no program
  // started.
  jumpFrom(appPath("memo.doc"));
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_TRUE(programs.started.empty());
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(TagJumpTest, AMissingFileIsMadeOnYesAndTheExternalEditorOpensIt) {
  // Switches on the external editor, which also needs the name set below before it is used.
  setOptions({3});
  core::testing::FakePrograms& programs = startWithExtensions("txt\n");
  application->externalEditor = u"ed";
  const std::u16string fresh = appPath("new.txt");
  // No answer is queued, so the question counts as answered No and the file must not appear.
  jumpFrom(fresh);  // No
  EXPECT_EQ(host.messages.back().text, u"新規にファイルを作成しますか");
  EXPECT_EQ(host.messages.back().title, u"ファイルオープン");
  EXPECT_FALSE(base::fileExists(fresh));
  EXPECT_TRUE(programs.started.empty());
  host.answers.push_back(ui::Answer::Yes);
  jumpFrom(fresh);
  EXPECT_TRUE(base::fileExists(fresh));
  EXPECT_EQ(programs.started,
            std::vector<std::u16string>{u"ed " + platform::quotedArgument(fresh)});
  // The external editor takes the place of the associated program; the file must not be opened in
  // both.
  EXPECT_TRUE(opened.empty());
}

TEST(TagJumpExtensions, FirstFiftyTrimmedLines) {
  std::u16string text;
  // Each entry has a blank before it and a tab after it, so e0 and e49 also prove the trimming.
  for (int i = 0; i < 60; ++i) text += u" e" + base::toText(i) + u"\t\r\n";
  const auto extensions = core::tagJumpExtensions(text);
  // Of 60 lines the first 50 count, e0 to e49.
  ASSERT_EQ(extensions.size(), 50u);
  EXPECT_EQ(extensions.front(), u"e0");
  EXPECT_EQ(extensions.back(), u"e49");
}

}  // namespace
}  // namespace app::main::testing
