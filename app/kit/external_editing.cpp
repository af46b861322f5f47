/*
 * Runs one edit from start to finish within a single call: the text is encoded and written, the
 * editor is started, the host waits for it, and the file is read back. The encoded bytes are kept
 * until the end, because the file that comes back is compared with them.
 */
#include "app/kit/external_editing.h"

#include "app/kit/text_lines.h"
#include "base/files.h"
#include "base/text.h"
#include "platform/shell.h"

namespace app::kit {

std::optional<std::u16string> editInExternalEditor(ui::Form& form, core::Application& app,
                                                   const std::u16string& path,
                                                   const std::u16string& text,
                                                   TemporaryFile afterwards,
                                                   const std::function<void()>& editorStarting) {
  const auto discard = [&] {
    if (afterwards == TemporaryFile::Removed) (void)base::removeFile(path);
  };
  const std::string written = base::encodeText(base::withFinalLineEnd(text));
  if (!base::replaceFile(path, written)) {
    app.speech.speak(path + u"に書き込めないため外部エディタで編集できません");
    return std::nullopt;
  }
  if (editorStarting) editorStarting();
  const auto editor = app.programs->startWatched(
      app.externalEditor + u" " + platform::quotedArgument(path), platform::WindowShow::Normal);
  if (editor == nullptr) {
    discard();
    app.speech.speak(u"外部エディタを起動できませんでした");
    return std::nullopt;
  }
  ui::Host& host = form.host();
  // Disabled so that the text cannot be changed here while it is being edited there; enabled again
  // whichever way the wait ended.
  host.setFormEnabled(form, false);
  const bool ended = host.waitUntil([&] { return editor->finished(); });
  host.setFormEnabled(form, true);
  if (!ended) return std::nullopt;
  const auto edited = base::readBytes(path);
  discard();
  if (!edited) {
    app.speech.speak(u"編集したファイルが読めないため元のテキストに戻しました");
    return std::nullopt;
  }
  // Returning `text` itself keeps a missing final line end missing: "ab" was written with one
  // added, yet comes back as "ab".
  if (*edited == written) return text;
  return eachLineWithCrLf(base::splitLines(base::decodeText(*edited)));
}

}  // namespace app::kit
