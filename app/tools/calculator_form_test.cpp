/*
 * Works the calculator window through simulated keys and checks the result field, the message
 * boxes, the focus and the speech. The table test keeps one window open for all its formulas, so
 * each round resets the fields and the recorded messages before it types. The other tests follow
 * the focus from control to control and close the window with Esc.
 */
#include "app/tools/calculator_form.h"

#include <gtest/gtest.h>

#include "app/tools/tool_window_fixture.h"
#include "base/text.h"

namespace app::tools::testing {
namespace {

using ui::Icon;

const ui::KeyChord kOpenCalculator = ui::shift(ui::key::function(7));

// Builds a formula of known length whose value equals its count of numbers: sum(50) has 50 numbers
// and 49 operators, 99 tokens and within the limit of 100, while sum(101) has 201.
std::u16string sum(int numbers) {
  std::u16string s = u"1";
  for (int i = 1; i < numbers; ++i) s += u"+1";
  return s;
}

struct Shown {
  std::u16string text;
  Icon icon = Icon::None;
  std::u16string title;
};

// A case without a message expects that no message box appears at all.
struct CalculatorCase {
  std::u16string formula;
  std::u16string result;  // what the result field shows
  std::optional<Shown> message;
};

const Shown kCannotTell{u"わかりません", Icon::Warning, u"入力エラー"};

class CalculatorTest : public ToolWindowTest {
 protected:
  // Types the formula into the formula field and presses Enter.
  void compute(CalculatorForm& f, const std::u16string& formula) {
    // Emptied first so that the typed formula does not join the one from the case before.
    f.formulaField.setText(u"");
    f.formulaField.focus();
    host.type(formula);
    host.press(ui::key::kReturn);
  }
};

TEST_F(CalculatorTest, EnterPutsTheValueOrTheRefusalIntoTheResultField) {
  // Results are as the window shows them, without the evaluator's closing point: 1+2 gives "3",
  // not "3.". The fraction -1/2 keeps its form "-.5", with no zero before the point.
  const std::vector<CalculatorCase> cases = {
      {u"1+2", u"3", {}},
      {u"10/4", u"2.5", {}},
      {u"1/4", u"0.25", {}},
      {u"2/3", u"0.66666667", {}},
      {u"0.1+0.2", u"0.3", {}},
      {u"2(3+4)", u"14", {}},
      {u"-(2+3)", u"-5", {}},
      {u"(-2)*3", u"-6", {}},
      {u"5-(2)", u"3", {}},
      {u"", u"0", {}},
      {u"-1/2", u"-.5", {}},
      {u"12*(3+4.5)/2", u"45", {}},
      {sum(50), u"50", {}},
      {u"(1+2", u"", Shown{u"( と ) の数が一致しません", Icon::Warning, u"入力エラー"}},
      {u"1+2)", u"", Shown{u"( と ) の数が一致しません", Icon::Warning, u"入力エラー"}},
      {u"１+1", u"",
       Shown{
           u"理解できない文字が入力されています。使えるのは数値，小数点のほか，+ - * / ^ ( )です。",
           Icon::None, u"入力エラー！"}},
      {sum(101), u"",
       Shown{u"入力された数式が長過ぎます。数値と演算子の合計を100以下にして下さい", Icon::Warning,
             u"入力エラー"}},
      {u"1.2.3+1", u"", Shown{u"小数点に誤りがあります", Icon::None, u"入力エラー"}},
      {u"2*-3", u"", kCannotTell},
      {u"1/0", u"", kCannotTell},
      {u"2^-1", u"", kCannotTell},
      {u")1+2(", u"", kCannotTell},
  };
  openWith<CalculatorForm>(kOpenCalculator, [&](CalculatorForm& f) {
    for (const CalculatorCase& c : cases) {
      SCOPED_TRACE(base::toUtf8(c.formula));
      // A leftover value is planted so that a refusal which failed to clear the field would be
      // noticed.
      f.resultField.setText(u"earlier");
      host.messages.clear();
      compute(f, c.formula);
      EXPECT_EQ(base::toUtf8(f.resultField.text()), base::toUtf8(c.result));
      EXPECT_EQ(f.formulaField.text(), c.formula);  // kept for correcting
      // This must stop the test on a mismatch, because messages[0] is read below.
      ASSERT_EQ(host.messages.size(), c.message ? 1u : 0u) << ui::headless::describe(host.messages);
      if (c.message) {
        EXPECT_EQ(host.messages[0].text, c.message->text);
        EXPECT_EQ(host.messages[0].icon, c.message->icon);
        EXPECT_EQ(host.messages[0].title, c.message->title);
        EXPECT_EQ(host.messages[0].buttons, ui::Buttons::Ok);
      }
    }
  });
}

TEST_F(CalculatorTest, ResultFieldGetsTheFocusAndSpeaksTheResult) {
  openWith<CalculatorForm>(kOpenCalculator, [&](CalculatorForm& f) {
    EXPECT_EQ(host.focused(), &f.formulaField);
    // Opening the window focuses the formula field, which speaks at once; its text is still empty,
    // so the speech ends after the second line break.
    EXPECT_EQ(said(), (std::vector<std::u16string>{u"数式入力の\r\n文字入力\r\n"}));
    host.type(u"12*(3+4.5)/2");
    // Down does nothing in the formula field, even with a line in its list
    // that a combo box would otherwise select.
    f.formulaField.addItem(u"1+1");
    host.press(ui::key::kDown);
    EXPECT_EQ(f.formulaField.text(), u"12*(3+4.5)/2");
    EXPECT_EQ(f.formulaField.selectedIndex(), -1);
    host.press(ui::key::kReturn);
    EXPECT_EQ(host.focused(), &f.resultField);
    // 3+4.5 is 7.5, times 12 is 90, halved is 45. The label and the value arrive as one utterance,
    // spoken when the focus lands on the result field.
    EXPECT_EQ(said(), (std::vector<std::u16string>{u"計算結果\r\n45"}));
    host.press(ui::shift(ui::key::kTab));
    EXPECT_EQ(said(), (std::vector<std::u16string>{u"数式入力の\r\n文字入力\r\n12*(3+4.5)/2"}));
  });
  EXPECT_EQ(host.modalForms, (std::vector<std::u16string>{u"CalculatorForm"}));
}

TEST_F(CalculatorTest, ComputeButtonComputesAndEscClosesFromAnyControl) {
  openWith<CalculatorForm>(kOpenCalculator, [&](CalculatorForm& f) {
    // Typed without focusing anything, since the formula field has the focus on opening. The
    // expected 64 is (2^3)^2; grouping from the right would give 512.
    host.type(u"2^3^2");
    f.computeButton.focus();
    host.press(ui::key::kSpace);
    EXPECT_EQ(f.resultField.text(), u"64");
    EXPECT_EQ(host.focused(), &f.resultField);
    host.press(ui::key::kEscape);
    EXPECT_FALSE(host.isOpen(f));
  });
  // The window is opened again because the first Esc was pressed with the focus in the result
  // field; this one covers the formula field.
  openWith<CalculatorForm>(kOpenCalculator, [&](CalculatorForm& f) {
    host.press(ui::key::kEscape);  // from the formula field
    EXPECT_FALSE(host.isOpen(f));
  });
}

}  // namespace
}  // namespace app::tools::testing
