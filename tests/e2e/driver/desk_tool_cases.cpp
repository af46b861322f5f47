// The desk tools opened from the main window: the calculator computes a typed
// formula and reads the result aloud.
#include <windows.h>

#include <string>

#include "cases.h"
#include "check.h"
#include "dayleaf.h"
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

constexpr Case kCases[] = {
    {"calculator_computes_typed_formula", calculatorComputesTypedFormula},
};

}  // namespace

std::span<const Case> deskToolCases() {
  return kCases;
}

}  // namespace e2e
