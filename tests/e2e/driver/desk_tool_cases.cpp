// The desk tools opened from the main window: the calculator computes a typed
// formula and reads the result aloud, or refuses it in a message box; the
// postal fee window answers from the fee table installed beside the program;
// the notepad adds what is kept to memo.txt; a fixed phrase is written,
// listed and inserted into the daily pane.
#include <windows.h>

#include <string>

#include "cases.h"
#include "check.h"
#include "dayleaf.h"
#include "files.h"
#include "message_box.h"
#include "speech_log.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// The calculator's controls by their index in the form.
enum CalculatorControl : int {
  // The values count up from 0 and are passed as control indices, so kFormula is 1 and kResult is
  // 3. The order has to stay that of the form: an entry added or moved here shifts all those after
  // it.
  kFormulaLabel,
  kFormula,
  kResultLabel,
  kResult,
  kCompute,
  kClose,
};

// Follows one formula from typing to result: 3+4.5 is 7.5, times 12 is 90, halved is 45. The
// formula thus covers parentheses, a decimal fraction and three operators at once.
void calculatorComputesTypedFormula(const fs::path& folder) {
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);

  main.press(withShift(VK_F7));
  std::optional<ProgramWindow> calculator = ProgramWindow::waitFor(dayleaf, L"簡易電卓");
  require(calculator.has_value(), "Shift+F7 opens the window \"簡易電卓\"");
  // Typed keys go to whatever has the focus, so the case stops here if the formula field doesn't
  // get it.
  require(waitUntil([&] { return calculator->focusedControl() == kFormula; }),
          "the formula field has the focus");
  // The doubled backslash puts a backslash and the letter n into the expected speech, not a line
  // break.
  expect(waitUntil([] { return wasSaid("数式入力の\\n文字入力\\n"); }),
         "the formula field says 数式入力の, 文字入力");

  calculator->type(u"12*(3+4.5)/2");
  calculator->press({VK_RETURN});
  // The program computes in its own process, so the result is polled for. Once it shows, the focus
  // and the kept formula are read directly.
  expect(waitUntil([&] { return calculator->text(kResult) == u"45"; }),
         "the result field shows 45");
  expect(calculator->focusedControl() == kResult, "the result field has the focus");
  expect(waitUntil([] { return wasSaid("計算結果\\n45"); }), "the result field says 計算結果, 45");
  expect(calculator->text(kFormula) == u"12*(3+4.5)/2", "the formula stays in its field");

  calculator->press({VK_ESCAPE});
  expect(waitUntil([&] { return !calculator->exists(); }), "Esc closes the calculator");
  dayleaf::closeByMenu(main, dayleaf);
}

// Enters one opening parenthesis and no closing one, then checks both the refusal and the state it
// leaves: an empty result beside the untouched formula.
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

  // The box has to be answered before the calculator can be looked at again. What it showed is
  // kept in `refusal`, and `describe` adds it to the check's message, so a failure tells which
  // text came instead.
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
  // These enums are unscoped and share one namespace, so each enumerator needs a name of its own;
  // that is why this one ends with kPostalClose beside the calculator's kClose.
  kWeightLabel,
  kWeight,
  kPostageLabel,
  kPostage,
  kSearch,
  kPostalClose,
};

// Looks up a single weight, 20 g, and compares the whole answer, both fee lines with their CR LF,
// so a changed fee in the installed table makes this case fail.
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
  // Comes after the wait for the fees, so the lookup has had its time before boxes are looked for.
  expect(showsNoMessageBox(dayleaf, 0), "no message shows");
  expect(postal->focusedControl() == kWeight, "the focus stays in the weight field");

  postal->press({VK_ESCAPE});
  expect(waitUntil([&] { return !postal->exists(); }), "Esc closes the postal window");
  dayleaf::closeByMenu(main, dayleaf);
}

// Runs the notepad twice within one process, because only a second round tells appending from
// overwriting.
void memoKeptOnClosingIsAppendedEachTime(const fs::path& folder) {
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  require(waitUntil([] { return !spokenTexts().empty(); }), "dayleaf reads today first");

  // Grows by one line each round: one line after the first, two equal lines after the second. It
  // starts empty, so the case relies on a program folder whose memo.txt is missing or empty.
  std::string expected;
  for (int time = 1; time <= 2; ++time) {
    main.press(withCtrl('M'));
    std::optional<ProgramWindow> memo = ProgramWindow::waitFor(dayleaf, L"ちょう簡易メモ帳");
    require(memo.has_value(), "Ctrl+M opens the window \"ちょう簡易メモ帳\"");
    require(waitUntil([&] { return memo->focusedControl() == 0; }), "the text has the focus");
    // In the second round this also shows that the text kept before is not loaded back into the
    // notepad.
    expect(memo->text(0).empty(), "the notepad opens empty");
    memo->type(u"買い物 a");
    memo->press({VK_ESCAPE});
    const std::optional<ShownMessageBox> question = answerMessageBox(dayleaf);  // Enter: Yes
    require(question.has_value(), "Esc after typing asks whether to keep the text");
    expect(question->title == u"デイリーフ" &&
               question->text == u"保存されていないテキストがあります　保存しますか",
           "the question is デイリーフ: 保存されていないテキストがあります　保存しますか: " +
               describe(question));
    // The file is read only after this wait, when the notepad has finished with its text.
    expect(waitUntil([&] { return !memo->exists(); }), "the notepad closes");
    // No Enter was typed, so the CR LF at the end is the program's addition. The comparison is of
    // Shift_JIS bytes, and a missing file, read as no value, fails it too.
    expected += shiftJis(u"買い物 a\r\n");
    expect(readFile(folder / L"memo.txt") == expected,
           "memo.txt gets the text in Shift_JIS with CR LF, time " + std::to_string(time));
  }
  dayleaf::closeByMenu(main, dayleaf);
}

// The two fixed-phrase windows' controls by their index in the form.
enum NewPhraseControl : int { kTitleLabel, kTitle, kBodyLabel, kBody, kSave, kEnd };
// Counted from 0 like the others, which makes kTitles 1, kShownBody 3 and kInsert 6.
enum PhraseListControl : int {
  kListLabel,
  kTitles,
  kShownBodyLabel,
  kShownBody,
  kSaveEdits,
  kDelete,
  kInsert,
  kCancel,
};

// Presses Tab in the window until the control has the focus.
void tabTo(ProgramWindow& window, int control) {
  // The focus is read before each Tab, so a control that already has it gets no key. Eight presses
  // are the limit, which keeps an unreachable control from looping forever; the wait below then
  // gives the last Tab time to act and stops the case if it missed.
  for (int tabs = 0; tabs < 8 && window.focusedControl() != control; ++tabs) {
    window.press({VK_TAB});
  }
  require(waitUntil([&] { return window.focusedControl() == control; }),
          "Tab reaches control " + std::to_string(control));
}

// Takes a phrase all the way round: title and body typed, saved as a file, listed again, and
// inserted into the pane that had the focus before the menu was opened.
void fixedPhraseIsInsertedIntoTheDailyPane(const fs::path& folder) {
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  require(waitUntil([] { return !spokenTexts().empty(); }), "dayleaf reads today first");
  // The daily pane gets the focus first, as it is the pane where the phrase is expected at the
  // end.
  tabTo(main, dayleaf::kDaily);

  require(main.chooseMenu({u"ファイル(&F)", u"定型文(&p)", u"新規作成(&n)"}),
          "the menu has 定型文 > 新規作成");
  std::optional<ProgramWindow> newPhrase = ProgramWindow::waitFor(dayleaf, L"定型文");
  require(newPhrase.has_value(), "新規作成 opens the window \"定型文\"");
  require(waitUntil([&] { return newPhrase->focusedControl() == kTitle; }),
          "the title has the focus");
  expect(waitUntil([] { return wasSaid("タイトルの\\n文字入力\\n"); }),
         "the title says タイトルの, 文字入力");
  newPhrase->type(u"挨拶");
  tabTo(*newPhrase, kBody);
  newPhrase->type(u"おはよう");
  tabTo(*newPhrase, kSave);
  newPhrase->press({VK_SPACE});
  // The list window opened later has the same caption, 定型文, so this one has to be gone before that
  // is waited for, or the wait could find the old window.
  expect(waitUntil([&] { return !newPhrase->exists(); }), "保存 closes the window");
  // The typed title becomes the file name, and the body gains a CR LF that was not typed.
  const fs::path phraseFile = folder / L"yorozu" / L"teikei" / L"挨拶.txt";
  expect(readFile(phraseFile) == shiftJis(u"おはよう\r\n"), "挨拶.txt holds おはよう and CR LF");

  require(waitUntil([&] { return main.focusedControl() == dayleaf::kDaily; }),
          "the daily pane has the focus again");
  require(main.chooseMenu({u"ファイル(&F)", u"定型文(&p)", u"呼び出し(&c)"}),
          "the menu has 定型文 > 呼び出し");
  std::optional<ProgramWindow> list = ProgramWindow::waitFor(dayleaf, L"定型文");
  require(list.has_value(), "呼び出し opens the window \"定型文\"");
  // Compares the whole list, so the case needs a program folder without other phrases.
  expect(list->listItems(kTitles) == std::vector<std::u16string>{u"挨拶"}, "挨拶 is listed");
  expect(list->text(kShownBody) == u"おはよう\r\n", "its body is shown");
  expect(waitUntil([] { return wasSaid("定型文選択\\n"); }), "the list says 定型文選択");
  tabTo(*list, kInsert);
  list->press({VK_SPACE});
  expect(waitUntil([&] { return !list->exists(); }), "挿入 closes the window");
  expect(waitUntil([&] { return main.text(dayleaf::kDaily) == u"おはよう\r\n"; }),
         "the phrase is put into the daily pane");
  // `closeByMenu` is not used here because a save question may come between the menu item and the
  // end. Its answer is ignored, since the box need not appear.
  require(main.chooseMenu({u"ファイル(&F)", u"終了(&X)"}), "the menu has 終了");
  (void)answerMessageBox(dayleaf, 2000);  // the save question, when the options ask it
  expect(dayleaf.waitForExit(), "dayleaf ends after 終了");
}

constexpr Case kCases[] = {
    {"calculator_computes_typed_formula", calculatorComputesTypedFormula},
    {"calculator_refuses_unbalanced_parentheses", calculatorRefusesUnbalancedParentheses},
    {"postal_window_answers_from_the_installed_table", postalWindowAnswersFromTheInstalledTable},
    {"memo_kept_on_closing_is_appended_each_time", memoKeptOnClosingIsAppendedEachTime},
    {"fixed_phrase_is_inserted_into_the_daily_pane", fixedPhraseIsInsertedIntoTheDailyPane},
};

}  // namespace

// The span points into kCases, which lasts as long as the program, so it stays valid for the
// caller.
std::span<const Case> deskToolCases() {
  return kCases;
}

}  // namespace e2e
