/*
 * Collects a title and a body and stores them as one phrase file. The save button and each way of
 * closing end in storePhrase, which checks the input, writes the file and reports what went wrong.
 * Its result decides whether the window closes, so a refusal keeps the typed text.
 */
#include "app/tools/new_phrase_form.h"

#include "app/kit/settings_messages.h"
#include "app/tools/focus_speech.h"
#include "app/tools/phrase_files.h"
#include "base/files.h"
#include "base/text.h"

namespace app::tools {

NewPhraseForm::NewPhraseForm(ui::Host& host, core::Application& app)
    : ui::Form(host, u"NewPhraseForm", u"定型文"), app_(app) {
  layout();
  bodyBox.multiLine = true;
  bodyBox.scrollBars = true;
  // Lets Esc act as this button, so it passes through mayClose too.
  closeButton.isCancel = true;
  titleBox.onGotFocus = [this] {
    app_.speech.speak(typingFieldSpeech(titleLabel.text(), titleBox.text()));
  };
  // The body itself is not read: it may be long.
  bodyBox.onGotFocus = [this] { app_.speech.speak(bodyLabel.text() + u"の\r\n文字入力"); };
  saveButton.onClick = [this] { save(); };
  closeButton.onClick = [this] {
    if (mayClose()) close();
  };
}

void NewPhraseForm::layout() {
  width = 400;
  height = 280;
  titleLabel.setBounds(8, 8, 384, 16);
  titleBox.setBounds(8, 26, 384, 24);
  bodyLabel.setBounds(8, 58, 384, 16);
  bodyBox.setBounds(8, 76, 384, 156);
  saveButton.setBounds(224, 244, 80, 28);
  closeButton.setBounds(312, 244, 80, 28);
}

// The result is ignored because storePhrase makes the folder again and reports a failure there.
void NewPhraseForm::load() {
  (void)base::makeFolder(app_.phraseFolder());
}

void NewPhraseForm::save() {
  if (storePhrase()) close();
}

// Only the body counts as unsaved text: a title typed alone is dropped without a question.
bool NewPhraseForm::mayClose() {
  if (bodyBox.text().empty() ||
      host().messageBox(u"保存されていないテキストがあります　保存しますか", ui::Buttons::YesNo,
                        ui::Icon::Warning, u"デイリーフ") != ui::Answer::Yes) {
    return true;
  }
  return storePhrase();
}

bool NewPhraseForm::storePhrase() {
  const std::u16string& title = titleBox.text();
  // Returns false so that each check can show its message and leave in one statement.
  const auto refuse = [this](const std::u16string& text) {
    host().messageBox(text, ui::Buttons::Ok, ui::Icon::None, u"");
    return false;
  };
  // Trimming serves this test only; the file name below uses the title as typed, outer spaces
  // included.
  if (base::trim(title).empty()) return refuse(u"タイトルが空欄です");
  if (bodyBox.text().empty()) return refuse(u"本文が空欄です");
  if (!isUsablePhraseTitle(title)) {
    return refuse(
        u"このタイトルはファイル名に使えません\r\n"
        u"\\ / : * ? \" < > | の文字や CON などの装置名は使えません");
  }
  const std::u16string path = app_.phraseFolder() + title + u".txt";
  if (!base::makeFolder(app_.phraseFolder()) || !writePhrase(path, bodyBox.text())) {
    kit::reportNotStored(host(), path);
    return false;
  }
  return true;
}

}  // namespace app::tools
