/*
 * Tests the new-phrase and phrase-list windows together with the files they share. The fixture
 * opens each window from the main form's menu and runs a script while it is shown; answers to
 * message boxes are queued beforehand. Results are checked in the phrase folder, in the daily pane
 * that receives an inserted phrase, and in the messages and speech. Text written by one window is
 * read back by the other, so both must agree on the line end added to a body.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "app/tools/new_phrase_form.h"
#include "app/tools/phrase_list_form.h"
#include "app/tools/tool_window_fixture.h"
#include "base/files.h"

namespace app::tools::testing {
namespace {

using ui::Answer;

class PhraseTest : public ToolWindowTest {
 protected:
  // Builds the path by hand instead of calling the code under test, so a change in file naming
  // makes the tests fail.
  std::u16string phraseFile(const std::u16string& title) const {
    return application->phraseFolder() + title + u".txt";
  }
  // Writes the text exactly as given, so a test can also set up a file without a final line end.
  void addPhrase(const std::u16string& title, const std::u16string& text) {
    ASSERT_TRUE(base::makeFolder(application->phraseFolder()));
    ASSERT_TRUE(base::writeText(phraseFile(title), text));
  }
  // Runs the script while the window the menu item opens is shown.
  template <typename PhraseForm>
  void openFromMenu(ui::MenuItem& item, std::function<void(PhraseForm&)> script) {
    // The click on the menu item is the action that opens the window; the script then receives
    // that window as its real type.
    ui::headless::openWindow<PhraseForm>(host, [&] { item.click(); }, std::move(script));
  }
  void openNew(std::function<void(NewPhraseForm&)> script) {
    openFromMenu(form->menu.newPhrase, std::move(script));
  }
  void openList(std::function<void(PhraseListForm&)> script) {
    openFromMenu(form->menu.callPhrase, std::move(script));
  }
  // The daily pane with the text, focused, the caret at `caret`.
  void focusDailyPane(const std::u16string& text, size_t caret) {
    // Focus comes first because insertion goes to the pane the main window reports as last used.
    form->dailyPane.focus();
    form->dailyPane.setText(text);
    form->dailyPane.setSelection(caret);
  }
};

// Follows one phrase from typing to insertion, so the two windows and the pane must fit together.
TEST_F(PhraseTest, SavedPhraseIsListedShownAndInsertedAtThePaneCaret) {
  openNew([&](NewPhraseForm& f) {
    EXPECT_EQ(host.focused(), &f.titleBox);
    EXPECT_EQ(said(), (std::vector<std::u16string>{u"タイトルの\r\n文字入力\r\n"}));
    host.type(u"挨拶");
    host.press(ui::key::kTab);
    // The earlier title speech is not in this list: said() returns only what was spoken since the
    // last call.
    EXPECT_EQ(said(), (std::vector<std::u16string>{u"本文の\r\n文字入力"}));
    host.type(u"おはよう");
    f.saveButton.click();
    EXPECT_FALSE(host.isOpen(f));
  });
  EXPECT_EQ(base::readBytes(phraseFile(u"挨拶")), base::encodeText(u"おはよう\r\n"));
  EXPECT_TRUE(host.messages.empty());

  focusDailyPane(u"[]", 1);
  // Discards what focusing the pane spoke, so the next check sees the list window's words alone.
  said();
  openList([&](PhraseListForm& f) {
    EXPECT_EQ(f.titleList.items(), std::vector<std::u16string>{u"挨拶"});
    // Nothing is selected at opening although the first phrase's body is already shown.
    EXPECT_EQ(f.titleList.selectedIndex(), -1);
    EXPECT_EQ(f.bodyBox.text(), u"おはよう\r\n");
    EXPECT_EQ(said(), (std::vector<std::u16string>{u"定型文選択\r\n"}));
    f.titleList.setSelectedIndex(0);
    f.bodyBox.focus();
    EXPECT_EQ(said(), (std::vector<std::u16string>{u"本文の\r\n文字入力"}));
    f.insertButton.click();
    EXPECT_FALSE(host.isOpen(f));
  });
  // The caret stood between the brackets, and the phrase goes in with its line end.
  EXPECT_EQ(form->dailyPane.text(), u"[おはよう\r\n]");
  // An insertion counts as an edit of the pane, so the note is marked as changed.
  EXPECT_TRUE(form->notes().changed(core::Pane::Daily));
  EXPECT_EQ(host.focused(), &form->dailyPane);
}

// Runs blank, empty and unusable input through one window. A refusal leaves it open, so the next
// case can go on in it.
TEST_F(PhraseTest, NewPhraseRefusesWhatCannotBeSaved) {
  struct Case {
    std::u16string title;
    std::u16string body;
    std::u16string message;  // its first line
  };
  const std::u16string kUnusable = u"このタイトルはファイル名に使えません";
  // The second title mixes a plain space, a full-width space and a tab, and all three must count
  // as blank. The unusable ones cover parent folders, separators, a drive, a reserved character
  // and device names in either case.
  const std::vector<Case> cases = {
      {u"", u"x", u"タイトルが空欄です"}, {u" 　\t", u"x", u"タイトルが空欄です"},
      {u"挨拶", u"", u"本文が空欄です"},  {u"..\\..\\outside", u"x", kUnusable},
      {u"../outside", u"x", kUnusable},   {u"sub/inside", u"x", kUnusable},
      {u"C:outside", u"x", kUnusable},    {u"..", u"x", kUnusable},
      {u"何?", u"x", kUnusable},          {u"con", u"x", kUnusable},
      {u"LPT1", u"x", kUnusable},
  };
  openNew([&](NewPhraseForm& f) {
    for (const Case& c : cases) {
      SCOPED_TRACE(base::toUtf8(c.title));
      // Cleared for each case so that the count below means exactly one message for one click.
      host.messages.clear();
      f.titleBox.setText(c.title);
      f.bodyBox.setText(c.body);
      f.saveButton.click();
      ASSERT_EQ(host.messages.size(), 1u);
      // Compares the beginning only, because the message for an unusable title goes on with
      // further lines.
      EXPECT_TRUE(host.messages[0].text.starts_with(c.message))
          << ui::headless::describe(host.messages);
      EXPECT_EQ(host.messages[0].buttons, ui::Buttons::Ok);
      EXPECT_TRUE(host.isOpen(f));
    }
    // The last case's body is still typed, so this asks. With no answer queued the reply is not
    // Yes, which would be refused for the title LPT1 and keep the window open.
    host.press(ui::key::kEscape);  // "終了"
    EXPECT_FALSE(host.isOpen(f));
  });
  // Nothing was written, in the phrase folder or anywhere above it.
  EXPECT_TRUE(base::fileNamesIn(application->phraseFolder()).empty());
  // Looks through the whole test folder, since a title with ".." could have put its file above the
  // phrase folder.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_)) {
    EXPECT_EQ(entry.path().string().find("outside"), std::string::npos) << entry.path();
  }
  // One level above the test folder, which the loop does not reach.
  EXPECT_FALSE(std::filesystem::exists(folder_.parent_path() / "outside.txt"));
}

// A wanted save that is refused must cancel the closing, whichever of the three ways was used.
TEST_F(PhraseTest, ClosingWithATypedBodyAsksAndKeepsWhatCouldNotBeSaved) {
  openNew([&](NewPhraseForm& f) {
    f.bodyBox.focus();
    host.type(u"おはよう");
    for (auto close : std::vector<std::function<void()>>{[&] { host.press(ui::key::kEscape); },
                                                         [&] { f.closeButton.click(); },
                                                         [&] { host.clickCloseBox(); }}) {
      host.messages.clear();
      // Queued once per round, for the question.
      host.answers.push_back(ui::Answer::Yes);  // save: refused, the title is blank
      close();
      // The question, then the refusal: answering Yes leads into the same checks as the save
      // button.
      ASSERT_EQ(host.messages.size(), 2u) << ui::headless::describe(host.messages);
      EXPECT_EQ(host.messages[0].text, u"保存されていないテキストがあります　保存しますか");
      EXPECT_EQ(host.messages[1].text, u"タイトルが空欄です");
      ASSERT_TRUE(host.isOpen(f));
      EXPECT_EQ(f.bodyBox.text(), u"おはよう");
    }
    f.titleBox.setText(u"挨拶");
    // The title is now filled in, so the same answer stores the phrase and lets the window close.
    host.answers.push_back(ui::Answer::Yes);
    host.press(ui::key::kEscape);
    EXPECT_FALSE(host.isOpen(f));
  });
  EXPECT_EQ(base::readBytes(application->phraseFolder() + u"挨拶.txt"),
            base::encodeText(u"おはよう\r\n"));
  // A second window shows that No closes even though the title is blank, as nothing is checked
  // then.
  openNew([&](NewPhraseForm& f) {
    f.bodyBox.focus();
    host.type(u"x");
    host.press(ui::key::kEscape);  // No
    EXPECT_FALSE(host.isOpen(f));
  });
}

// Saving under an existing title overwrites without asking.
TEST_F(PhraseTest, SavingReplacesAPhraseOfTheSameTitle) {
  addPhrase(u"住所", u"old\r\n");
  openNew([&](NewPhraseForm& f) {
    f.titleBox.setText(u"住所");
    f.bodyBox.setText(u"東京都\r\n千代田区");
    f.saveButton.click();
  });
  // Nothing of "old" remains, and the line break inside the body is kept.
  EXPECT_EQ(base::readBytes(phraseFile(u"住所")), base::encodeText(u"東京都\r\n千代田区\r\n"));
  EXPECT_TRUE(host.messages.empty());
}

// The list's rows and the form's own file names are separate sequences; deleting must remove the
// same position from both.
TEST_F(PhraseTest, DeletingTheFirstPhraseLeavesTheOthersInStep) {
  addPhrase(u"one", u"1\r\n");
  addPhrase(u"two", u"2\r\n");
  addPhrase(u"three", u"3\r\n");
  openList([&](PhraseListForm& f) {
    // Titles are taken from the list because the folder's order is up to the system. Expected
    // bodies are worked out from them.
    const std::vector<std::u16string> titles = f.titleList.items();
    ASSERT_EQ(titles.size(), 3u);
    auto bodyOf = [](const std::u16string& title) {
      return std::u16string(title == u"one" ? u"1" : title == u"two" ? u"2" : u"3") + u"\r\n";
    };
    EXPECT_EQ(f.bodyBox.text(), bodyOf(titles[0]));

    // No must leave the file in place.
    host.answers.push_back(Answer::No);
    f.deleteButton.click();
    EXPECT_TRUE(base::fileExists(phraseFile(titles[0])));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, u"この定型文を削除しますか");
    EXPECT_EQ(host.messages[0].title, u"定型文の削除");
    EXPECT_EQ(host.messages[0].buttons, ui::Buttons::YesNo);

    // No title selected: the first one, whose body is shown, goes.
    host.answers.push_back(Answer::Yes);
    f.deleteButton.click();
    EXPECT_FALSE(base::fileExists(phraseFile(titles[0])));
    EXPECT_EQ(f.titleList.items(), (std::vector<std::u16string>{titles[1], titles[2]}));
    EXPECT_EQ(f.bodyBox.text(), bodyOf(titles[1]));
    // After the first deletion row 1 is the former third phrase. A stale file list would show the
    // second one's body here.
    f.titleList.setSelectedIndex(1);
    EXPECT_EQ(f.bodyBox.text(), bodyOf(titles[2]));
    f.titleList.setSelectedIndex(0);
    EXPECT_EQ(f.bodyBox.text(), bodyOf(titles[1]));

    // A selected title goes with its own file.
    host.answers.push_back(Answer::Yes);
    // Selecting row 1 makes the deletion act on it and not on the first-row fallback.
    f.titleList.setSelectedIndex(1);
    f.deleteButton.click();
    EXPECT_FALSE(base::fileExists(phraseFile(titles[2])));
    EXPECT_EQ(f.titleList.items(), std::vector<std::u16string>{titles[1]});
    EXPECT_TRUE(base::fileExists(phraseFile(titles[1])));
  });
}

// Each save of the body box adds a CR LF, and insertion reads the file and not the box.
TEST_F(PhraseTest, InsertTakesTheStoredTextAndEditSaveAddsALineEachTime) {
  addPhrase(u"memo", u"a");
  focusDailyPane(u"", 0);
  openList([&](PhraseListForm& f) {
    // The stored "a" has no line end; reading supplies one for each line.
    EXPECT_EQ(f.bodyBox.text(), u"a\r\n");
    f.saveEditButton.click();  // no title selected: the first one, shown
    EXPECT_EQ(base::readBytes(phraseFile(u"memo")), std::string("a\r\n\r\n"));
    // Selecting the row reloads the body, so the line added by the save appears in the box and the
    // next save adds another.
    f.titleList.setSelectedIndex(0);
    EXPECT_EQ(f.bodyBox.text(), u"a\r\n\r\n");
    f.saveEditButton.click();
    EXPECT_EQ(base::readBytes(phraseFile(u"memo")), std::string("a\r\n\r\n\r\n"));

    f.bodyBox.setText(u"edited but not saved");
    f.insertButton.click();
  });
  // The file's text with three line ends, not the edit left in the box.
  EXPECT_EQ(form->dailyPane.text(), u"a\r\n\r\n\r\n");
}

// With no pane to receive the text, the phrase is not inserted and the window is left for the user
// to cancel.
TEST_F(PhraseTest, InsertOutsideAPaneDoesNothingAndTheWindowStays) {
  addPhrase(u"x", u"x\r\n");
  // The calendar is not a pane, so there is no last pane.
  form->calendar.focus();
  openList([&](PhraseListForm& f) {
    f.insertButton.click();
    EXPECT_TRUE(host.isOpen(f));
    f.cancelButton.click();
    EXPECT_FALSE(host.isOpen(f));
  });
  EXPECT_TRUE(form->dailyPane.text().empty());
}

TEST_F(PhraseTest, ListWithoutPhrasesSaysSoAndStaysOpenEmpty) {
  // The menu item says "定型文が登録されていません。" instead; the window itself
  // copes with a folder emptied meanwhile.
  form->dailyPane.focus();
  // Queued as a modal script because the window is opened directly below, without the menu item
  // that openList clicks.
  host.modalScripts.push_back([&](ui::Form& shown) {
    auto& f = dynamic_cast<PhraseListForm&>(shown);
    // The message is already there when the script starts, as load() shows it.
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, u"ファイルが在りません");
    EXPECT_EQ(host.messages[0].title, u"エラー");
    EXPECT_TRUE(f.titleList.items().empty());
    EXPECT_TRUE(f.bodyBox.text().empty());
    // Gives the save button text it could write, so a file created by mistake would be noticed.
    f.bodyBox.setText(u"x");
    f.saveEditButton.click();
    f.deleteButton.click();
    f.insertButton.click();
    EXPECT_TRUE(host.isOpen(f));
    // Still only the opening message: the three buttons did nothing and said nothing.
    EXPECT_EQ(host.messages.size(), 1u);
    host.press(ui::key::kEscape);
  });
  features.openPhraseList();
  // An empty queue proves that the script ran; otherwise its checks would have been skipped
  // unnoticed.
  EXPECT_TRUE(host.modalScripts.empty());
  // Opening the window creates the folder, even with no phrase to list.
  EXPECT_TRUE(base::folderExists(application->phraseFolder()));
  EXPECT_TRUE(base::fileNamesIn(application->phraseFolder()).empty());
  EXPECT_TRUE(form->dailyPane.text().empty());
}

}  // namespace
}  // namespace app::tools::testing
