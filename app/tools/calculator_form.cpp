/*
 * Connects the calculator window's keys and buttons to the formula evaluator. Enter in the formula
 * field and the compute button both run compute(), which shows a message for a refusal, fills the
 * result field and moves the focus there. The result is spoken by that field's focus handler, not
 * by compute() itself, so the text has to be set before the focus moves.
 */
#include "app/tools/calculator_form.h"

#include "app/tools/evaluate_formula.h"
#include "app/tools/focus_speech.h"

namespace app::tools {
namespace {

struct Refusal {
  const char16_t* text;
  ui::Icon icon;
  const char16_t* title;
};

// CannotTell has no case of its own and takes the default wording. compute() asks only when there
// is an error, so None does not get here.
Refusal refusalFor(FormulaError error) {
  switch (error) {
    case FormulaError::UnbalancedParentheses:
      return {u"( と ) の数が一致しません", ui::Icon::Warning, u"入力エラー"};
    case FormulaError::UnknownCharacter:
      return {
          u"理解できない文字が入力されています。使えるのは数値，小数点のほか，+ - * / ^ ( )です。",
          ui::Icon::None, u"入力エラー！"};
    case FormulaError::TooLong:
      return {u"入力された数式が長過ぎます。数値と演算子の合計を100以下にして下さい",
              ui::Icon::Warning, u"入力エラー"};
    case FormulaError::BadDecimalPoint:
      return {u"小数点に誤りがあります", ui::Icon::None, u"入力エラー"};
    default:
      return {u"わかりません", ui::Icon::Warning, u"入力エラー"};
  }
}

}  // namespace

CalculatorForm::CalculatorForm(ui::Host& host, core::Application& app)
    : ui::Form(host, u"CalculatorForm", u"簡易電卓"), app_(app) {
  layout();
  closeButton.isCancel = true;  // Esc anywhere closes the window
  formulaField.onKeyDown = [this](ui::KeyEvent& e) {
    // Chords with Ctrl or Alt are left unhandled, so Ctrl+Enter does not compute; Shift is not
    // looked at.
    if (e.ctrl || e.alt) return;
    if (e.keyCode == ui::key::kReturn) {
      e.handled = true;
      compute();
    } else if (e.keyCode == ui::key::kDown) {
      e.handled = true;  // the list stays closed
    }
  };
  formulaField.onGotFocus = [this] {
    app_.speech.speak(typingFieldSpeech(formulaLabel.text(), formulaField.text()));
  };
  resultField.onGotFocus = [this] {
    app_.speech.speak(controlSpeech(resultLabel.text(), resultField.text()));
  };
  computeButton.onClick = [this] { compute(); };
  closeButton.onClick = [this] { close(); };
}

void CalculatorForm::layout() {
  width = 360;
  height = 150;
  formulaLabel.setBounds(8, 8, 344, 16);
  formulaField.setBounds(8, 26, 344, 24);
  resultLabel.setBounds(8, 58, 344, 16);
  resultField.setBounds(8, 76, 344, 24);
  computeButton.setBounds(184, 112, 80, 28);
  closeButton.setBounds(272, 112, 80, 28);
}

void CalculatorForm::compute() {
  const FormulaResult result = evaluateFormula(formulaField.text());
  if (result.error != FormulaError::None) {
    const Refusal r = refusalFor(result.error);
    host().messageBox(r.text, ui::Buttons::Ok, r.icon, r.title);
  }
  // A refusal comes through here too: its text is empty, so the old result is cleared and the
  // focus still moves.
  std::u16string text = result.text;
  // The evaluator always writes the decimal point, so "3." becomes "3" while "2.5" stays. The
  // empty test must come first, as back() on an empty string is undefined.
  if (!text.empty() && text.back() == u'.') text.pop_back();
  resultField.setText(text);
  resultField.focus();
}

}  // namespace app::tools
