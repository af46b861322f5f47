// A read-only text box after its label, as the lore windows show their
// texts: on focus it speaks the label, CR LF and its text.
#pragma once

#include <string>

#include "app/core/speech.h"
#include "app/tools/focus_speech.h"
#include "ui/form.h"

namespace app::lore {

class LabelledField {
 public:
  // Registers the label and then the text box with the form, in tab order.
  LabelledField(ui::Form& form, const std::u16string& name, std::u16string caption,
                bool multiLine = false)
      : label(form, name + u"Label", std::move(caption)), field(form, name) {
    field.multiLine = multiLine;
    field.scrollBars = multiLine;
    field.setReadOnly(true);
  }

  void speakOnFocus(core::Speech& speech) {
    field.onGotFocus = [this, &speech] {
      speech.speak(tools::controlSpeech(label.text(), field.text()));
    };
  }

  // Places the label above the text box.
  void setBounds(int x, int y, int width, int fieldHeight) {
    label.setBounds(x, y, width, kLabelHeight);
    field.setBounds(x, y + kLabelHeight + 2, width, fieldHeight);
  }

  ui::Label label;
  ui::TextBox field;

  static constexpr int kLabelHeight = 16;
};

}  // namespace app::lore
