#include "app/core/failure_log.h"

#include "base/files.h"
#include "base/text.h"

namespace app::core {
namespace {

std::u16string reasonFor(ui::FailureKind kind) {
  switch (kind) {
    case ui::FailureKind::OutOfMemory:
      return u"メモリーが足りません。";
    case ui::FailureKind::File:
      return u"ファイルを読み書きできませんでした。";
    case ui::FailureKind::System:
      return u"システムの機能を使えませんでした。";
    case ui::FailureKind::Other:
      break;
  }
  return u"処理を続けられませんでした。";
}

// An exception's text is UTF-8 when it is our own, and may be in the ANSI
// code page when the system wrote it.
std::u16string messageText(const std::string& message) {
  std::u16string text = base::fromUtf8(message);
  if (text.find(u'\uFFFD') != std::u16string::npos) text = base::decodeText(message);
  // One line per failure.
  for (char16_t& c : text) {
    if (c == u'\r' || c == u'\n' || c == u'\t') c = u' ';
  }
  return text;
}

}  // namespace

std::u16string failureNotice(const ui::Failure& failure) {
  return u"エラーが発生しました。" + reasonFor(failure.kind);
}

std::u16string failureLogLine(const platform::LocalTime& at, const ui::Failure& failure) {
  const std::u16string time = base::toText(at.hour, 2) + u":" + base::toText(at.minute, 2) + u":" +
                              base::toText(at.second, 2);
  return base::formatSlashed(at.date) + u" " + time + u"\t" + failure.window + u"\t" +
         failure.handler + u"\t" + messageText(failure.message);
}

void FailureLog::report(const ui::Failure& failure) {
  // A log that cannot be written does not keep the user from hearing it.
  (void)base::appendLine(app_.appFile(kFailureLogName), failureLogLine(app_.clock.now(), failure));
  if (telling_) return;
  telling_ = true;
  try {
    if (app_.speechAvailable()) {
      app_.speech.speak(failureNotice(failure));
    } else {
      host_.messageBox(failureNotice(failure), ui::Buttons::Ok, ui::Icon::Error, u"エラー");
    }
  } catch (...) {
    telling_ = false;
    throw;
  }
  telling_ = false;
}

}  // namespace app::core
