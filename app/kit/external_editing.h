// Editing a text box's text in the user's external editor: the text goes to a
// temporary file, the editor is started on it, the window waits disabled (its
// messages flowing) until the editor has ended, and the file's text comes
// back. Whatever fails, the user hears why and the text is not lost.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/core/application.h"
#include "ui/form.h"

namespace app::kit {

// What becomes of the temporary file once its text is back.
enum class TemporaryFile { Removed, Kept };

// Edits `text` in `app.externalEditor` through the file `path`, `form`
// waiting meanwhile. `editorStarting` runs once the file is written, just
// before the editor starts. Returns the text to show: exactly `text` when the
// file came back byte for byte as written, else its lines each ending with
// CR LF. Nothing when the text stays as it was: the file could not be written
// or read back, the editor did not start, or the program is being ended while
// the editor runs (the editor then keeps its file).
std::optional<std::u16string> editInExternalEditor(ui::Form& form, core::Application& app,
                                                   const std::u16string& path,
                                                   const std::u16string& text,
                                                   TemporaryFile afterwards,
                                                   const std::function<void()>& editorStarting = {});

}  // namespace app::kit
