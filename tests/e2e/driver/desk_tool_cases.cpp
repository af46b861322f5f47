// The desk tools opened from the main window: the calculator computes a typed
// formula and reads the result aloud, or refuses it in a message box; the
// postal fee window answers from the fee table installed beside the program.
#include <windows.h>

#include <string>

#include "cases.h"
#include "check.h"
#include "dayleaf.h"
#include "message_box.h"
#include "speech_log.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// The calculator's controls by their index in the form.
enum CalculatorControl : int {
  kFormulaLabel,
  kFormula,
  kResultLabel,
  kResult,
  kCompute,
  kClose,
};

void calculatorComputesTypedFormula(const fs::path& folder) {
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);

  main.press(withShift(VK_F7));
  std::optional<ProgramWindow> calculator = ProgramWindow::waitFor(dayleaf, L"簡易電卓");
  require(calculator.has_value(), "Shift+F7 opens the window \"簡易電卓\"");
  require(waitUntil([&] { return calculator->focusedControl() == kFormula; }),
          "the formula field has the focus");
  expect(waitUntil([] { return wasSaid("数式入力の\\n文字入力\\n"); }),
         "the formula field says 数式入力の, 文字入力");

  calculator->type(u"12*(3+4.5)/2");
  calculator->press({VK_RETURN});
  expect(waitUntil([&] { return calculator->text(kResult) == u"45"; }),
         "the result field shows 45");
  expect(calculator->focusedControl() == kResult, "the result field has the focus");
  expect(waitUntil([] { return wasSaid("計算結果\\n45"); }), "the result field says 計算結果, 45");
  expect(calculator->text(kFormula) == u"12*(3+4.5)/2", "the formula stays in its field");

  calculator->press({VK_ESCAPE});
  expect(waitUntil([&] { return !calculator->exists(); }), "Esc closes the calculator");
  dayleaf::closeByMenu(main, dayleaf);
}

void calculatorRefusesUnbalancedParentheses(const fs::path& folder) {
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);

  main.press(withShift(VK_F7));
  std::optional<ProgramWindow> calculator = ProgramWindow::waitFor(dayleaf, L"簡易電卓");
  require(calculator.has_value(), "Shift+F7 opens the window \"簡易電卓\"");
  require(waitUntil([&] { return calculator->focusedControl() == kFormula; }),
          "the formula field has the focus");
  calculator->type(u"(1+2");
  calculator->press({VK_RETURN});

  const std::optional<ShownMessageBox> refusal = answerMessageBox(dayleaf);  // with Enter
  require(refusal.has_value(), "a message box shows");
  expect(refusal->title == u"入力エラー" && refusal->text == u"( と ) の数が一致しません",
         "the box 入力エラー says ( と ) の数が一致しません: " + describe(refusal));
  expect(waitUntil([&] { return calculator->focusedControl() == kResult; }),
         "the result field has the focus");
  expect(calculator->text(kResult).empty(), "the result field is empty");
  expect(calculator->text(kFormula) == u"(1+2", "the formula stays for correcting");

  calculator->press({VK_ESCAPE});
  expect(waitUntil([&] { return !calculator->exists(); }), "Esc closes the calculator");
  dayleaf::closeByMenu(main, dayleaf);
}

// The postal fee window's controls by their index in the form.
enum PostalControl : int {
  kWeightLabel,
  kWeight,
  kPostageLabel,
  kPostage,
  kSearch,
  kPostalClose,
};

void postalWindowAnswersFromTheInstalledTable(const fs::path& folder) {
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);

  require(waitUntil([] { return !spokenTexts().empty(); }), "dayleaf reads today first");
  main.press(withCtrl(VK_F9));
  std::optional<ProgramWindow> postal = ProgramWindow::waitFor(dayleaf, L"郵便料金");
  require(postal.has_value(), "Ctrl+F9 opens the window \"郵便料金\"");
  require(waitUntil([&] { return postal->focusedControl() == kWeight; }),
          "the weight field has the focus");
  expect(waitUntil([] { return wasSaid("重さの入力の\\n文字入力\\n"); }),
         "the weight field says 重さの入力の, 文字入力");

  postal->type(u"20");
  postal->press({VK_RETURN});
  // From youbin.dat as installed: a missing table would show a message instead.
  expect(waitUntil([&] { return postal->text(kPostage) == u"定型文　110圓\r\n定形外　140圓\r\n"; }),
         "20 g costs 110 圓 as a standard letter and 140 圓 otherwise");
  expect(showsNoMessageBox(dayleaf, 0), "no message shows");
  expect(postal->focusedControl() == kWeight, "the focus stays in the weight field");

  postal->press({VK_ESCAPE});
  expect(waitUntil([&] { return !postal->exists(); }), "Esc closes the postal window");
  dayleaf::closeByMenu(main, dayleaf);
}

constexpr Case kCases[] = {
    {"calculator_computes_typed_formula", calculatorComputesTypedFormula},
    {"calculator_refuses_unbalanced_parentheses", calculatorRefusesUnbalancedParentheses},
    {"postal_window_answers_from_the_installed_table", postalWindowAnswersFromTheInstalledTable},
};

}  // namespace

std::span<const Case> deskToolCases() {
  return kCases;
}

}  // namespace e2e
