// Messages the account book's windows share.
#pragma once

#include <string>

#include "base/text.h"
#include "ui/host.h"

namespace app::accounts {

// A file could not be written: the user's text or records stay where they are.
inline void showWriteFailure(ui::Host& host, const std::u16string& path) {
  host.messageBox(u"ファイルに保存できませんでした" + std::u16string(base::kCrLf) + path,
                  ui::Buttons::Ok, ui::Icon::Error, u"エラー");
}

}  // namespace app::accounts
