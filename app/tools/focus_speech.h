// What a tool window's control says when it gets the focus.
#pragma once

#include <string>

namespace app::tools {

// A field for typing: its label, "の", CR LF, "文字入力", CR LF, its text.
inline std::u16string typingFieldSpeech(const std::u16string& label, const std::u16string& text) {
  return label + u"の\r\n文字入力\r\n" + text;
}

// Any other control: its label, CR LF, its text.
inline std::u16string controlSpeech(const std::u16string& label, const std::u16string& text) {
  return label + u"\r\n" + text;
}

}  // namespace app::tools
