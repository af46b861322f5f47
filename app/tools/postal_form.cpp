/*
 * Connects the postal fee window's controls to the table search and to speech. Loading reads the
 * table once per opening, and each search then works on that copy. Enter in the weight field and
 * the search button both lead to the same search, which ends in a message box or in new text in
 * the result field.
 */
#include "app/tools/postal_form.h"

#include "app/tools/focus_speech.h"

namespace app::tools {

PostalForm::PostalForm(ui::Host& host, core::Application& app)
    : ui::Form(host, u"PostalForm", u"郵便料金"), app_(app) {
  layout();
  closeButton.isCancel = true;  // Esc anywhere closes the window
  onKeyDown = [this](ui::KeyEvent& e) { keyDown(e); };
  // The texts are fetched when the focus arrives, so the speech includes what has been typed or
  // found by then.
  weightField.onGotFocus = [this] {
    app_.speech.speak(typingFieldSpeech(weightLabel.text(), weightField.text()));
  };
  resultField.onGotFocus = [this] {
    app_.speech.speak(controlSpeech(resultLabel.text(), resultField.text()));
  };
  searchButton.onClick = [this] { search(); };
  closeButton.onClick = [this] { close(); };
}

void PostalForm::layout() {
  width = 360;
  height = 190;
  weightLabel.setBounds(8, 8, 344, 16);
  weightField.setBounds(8, 26, 344, 24);
  resultLabel.setBounds(8, 58, 344, 16);
  resultField.setBounds(8, 76, 344, 64);
  searchButton.setBounds(184, 152, 80, 28);
  closeButton.setBounds(272, 152, 80, 28);
  resultField.multiLine = true;
}

void PostalForm::load() {
  // A failed read is kept as an empty table and raises no message here; the first search reports
  // it.
  fees_ = readFeeTable(app_.appFile(u"youbin.dat"));
  resultField.setReadOnly(true);
  keyPreview = true;
}

void PostalForm::keyDown(ui::KeyEvent& e) {
  // Enter and Down are taken over in the weight field alone, so other controls keep their own
  // handling. Shift is not tested, so Shift+Enter searches too.
  if (focused() != &weightField || e.ctrl || e.alt) return;
  if (e.keyCode == ui::key::kReturn) {
    e.handled = true;
    search();
  } else if (e.keyCode == ui::key::kDown) {
    e.handled = true;  // the list stays closed
  }
}

void PostalForm::search() {
  const PostageAnswer answer = searchPostage(fees_, weightField.text());
  if (!answer.message.empty()) {
    host().messageBox(answer.message, ui::Buttons::Ok, ui::Icon::None, u"デイリーフ");
    return;
  }
  resultField.setText(answer.result);
}

}  // namespace app::tools
