// What the settings windows say.
#pragma once

#include <string>

#include "ui/host.h"

namespace app::kit {

// A field for typing, as it says itself when it gets the focus: its label,
// "の", CR LF, "文字入力", CR LF, its text.
inline std::u16string typingFieldSpeech(const std::u16string& label, const std::u16string& text) {
  return label + u"の\r\n文字入力\r\n" + text;
}

// A settings file that could not be written or removed; what the window
// holds stays as it is.
inline void reportNotStored(ui::Host& host, const std::u16string& path) {
  host.messageBox(path + u"に保存できませんでした", ui::Buttons::Ok, ui::Icon::Error, u"エラー");
}

// A list or data file that exists but could not be read: it is not written
// until it has been read.
inline std::u16string notReadText(const std::u16string& path) {
  return path + u"を読み込めませんでした";
}
inline void reportNotRead(ui::Host& host, const std::u16string& path) {
  host.messageBox(notReadText(path), ui::Buttons::Ok, ui::Icon::Error, u"エラー");
}

// Before a file that was written elsewhere since it was read is written
// over: true on Yes.
inline bool askToOverwriteChangedFile(ui::Host& host) {
  return host.messageBox(u"ファイルが他で変更されています。上書きしますか", ui::Buttons::YesNo,
                         ui::Icon::Warning, u"上書き") == ui::Answer::Yes;
}

}  // namespace app::kit
