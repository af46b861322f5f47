/*
 * Drives the postal fee window through key presses on a test host and checks the texts, the
 * speech, the focus and the message boxes. Each test writes a fee file where the program looks for
 * it, or leaves it out, then opens the window with its shortcut and runs a script against the open
 * form. Replies and messages are read from the host, and spoken text is taken from a log that
 * empties when read.
 */
#include "app/tools/postal_form.h"

#include <gtest/gtest.h>

#include "app/tools/tool_window_fixture.h"

namespace app::tools::testing {
namespace {

const ui::KeyChord kOpenPostal = ui::ctrl(ui::key::function(9));

class PostalTest : public ToolWindowTest {
 protected:
  // A failed assertion ends this helper but not the calling test, which then goes on without the
  // file.
  void writeFees(const std::string& bytes) {
    ASSERT_TRUE(base::replaceFile(appPath("youbin.dat"), bytes));
  }
};

TEST_F(PostalTest, EnterAnswersInTheResultFieldWhichSpeaksItOnFocus) {
  writeFees("25,80\r\n50,90\r\n50,120\r\n100,140\r\n150,205\r\n");
  openWith<PostalForm>(kOpenPostal, [&](PostalForm& f) {
    EXPECT_EQ(host.focused(), &f.weightField);
    // Reading the log also clears it, so each later check sees just what was spoken since the one
    // before.
    EXPECT_EQ(said(), (std::vector<std::u16string>{u"重さの入力の\r\n文字入力\r\n"}));
    EXPECT_TRUE(f.resultField.readOnly());
    host.type(u"20");
    // Down does nothing in the weight field, even with a line in its list
    // that a combo box would otherwise select.
    f.weightField.addItem(u"100");
    host.press(ui::key::kDown);
    EXPECT_EQ(f.weightField.text(), u"20");
    EXPECT_EQ(f.weightField.selectedIndex(), -1);
    host.press(ui::key::kReturn);
    EXPECT_EQ(f.resultField.text(), u"定型文　80圓\r\n定形外　120圓\r\n");
    EXPECT_EQ(host.focused(), &f.weightField);  // the focus stays
    // A search is silent by itself. The answer is spoken when Tab brings the focus to the result
    // field.
    EXPECT_TRUE(said().empty());
    host.press(ui::key::kTab);
    EXPECT_EQ(said(),
              (std::vector<std::u16string>{u"検索結果\r\n定型文　80圓\r\n定形外　120圓\r\n"}));
    host.press(ui::shift(ui::key::kTab));
    EXPECT_EQ(said(), (std::vector<std::u16string>{u"重さの入力の\r\n文字入力\r\n20"}));
  });
  EXPECT_EQ(host.modalForms, (std::vector<std::u16string>{u"PostalForm"}));
}

TEST_F(PostalTest, RefusalIsAMessageBoxWithTheProgramTitle) {
  writeFees("25,80\r\n50,90\r\n50,120\r\n");
  openWith<PostalForm>(kOpenPostal, [&](PostalForm& f) {
    // 4001 is over the general limit of 4000 and is refused before the rows are searched, so it
    // does not matter that this table ends at 50 g.
    host.type(u"4001");
    f.searchButton.focus();
    host.press(ui::key::kSpace);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, u"重さは4000g以下にしてください");
    EXPECT_EQ(host.messages[0].buttons, ui::Buttons::Ok);
    EXPECT_EQ(host.messages[0].icon, ui::Icon::None);
    EXPECT_EQ(host.messages[0].title, u"デイリーフ");
    EXPECT_EQ(f.resultField.text(), u"");
  });
}

TEST_F(PostalTest, TableIsReadAtEachOpening) {
  // No fee file has been written yet. The window still opens, and the message comes with the
  // search.
  openWith<PostalForm>(kOpenPostal, [&](PostalForm& f) {
    host.type(u"20");
    host.press(ui::key::kReturn);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, u"料金表のファイル youbin.dat がないか、読み込めません");
    host.press(ui::key::kEscape);
    EXPECT_FALSE(host.isOpen(f));
  });
  // The file appears between two openings, so the second window can answer only if it reads the
  // table anew. 30 g falls in the second row, hence 94 yen.
  writeFees("25,84\r\n50,94\r\n50,140\r\n");
  openWith<PostalForm>(kOpenPostal, [&](PostalForm& f) {
    host.type(u"30");
    host.press(ui::key::kReturn);
    EXPECT_EQ(f.resultField.text(), u"定型文　94圓\r\n定形外　140圓\r\n");
    f.resultField.focus();
    host.press(ui::key::kEscape);  // from the result field too
    EXPECT_FALSE(host.isOpen(f));
  });
}

}  // namespace
}  // namespace app::tools::testing
