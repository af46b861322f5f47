/*
 * Shows a system message box and translates between the model's enums and Win32 values. The button
 * set, icon and modality become one flag word, and the id that comes back is mapped to an Answer.
 * The call blocks until the user has chosen.
 */
#include "ui/win32/message_box.h"

#include "ui/win32/wide_text.h"
#include "ui/win32/win32_status.h"

namespace ui::win32 {
namespace {

UINT buttonFlags(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok:
      return MB_OK;
    case Buttons::OkCancel:
      return MB_OKCANCEL;
    case Buttons::YesNo:
      return MB_YESNO;
    case Buttons::YesNoCancel:
      return MB_YESNOCANCEL;
  }
  return MB_OK;
}

UINT iconFlags(Icon icon) {
  switch (icon) {
    case Icon::None:
      return 0;
    case Icon::Information:
      return MB_ICONINFORMATION;
    case Icon::Warning:
      return MB_ICONWARNING;
    case Icon::Error:
      return MB_ICONERROR;
    case Icon::Question:
      return MB_ICONQUESTION;
  }
  return 0;
}

Answer toAnswer(int id) {
  switch (id) {
    case IDOK:
      return Answer::Ok;
    case IDYES:
      return Answer::Yes;
    case IDNO:
      return Answer::No;
    // Takes IDCANCEL, which Esc and the close box also produce when the box has a Cancel button.
    default:
      return Answer::Cancel;
  }
}

}  // namespace

Answer showMessageBox(HWND owner, const std::u16string& text, Buttons buttons, Icon icon,
                      const std::u16string& title) {
  // Without an owner the box is still modal to the whole task.
  const UINT modality = owner != nullptr ? MB_APPLMODAL : MB_TASKMODAL;
  const int id = MessageBoxW(owner, wide(text), wide(title),
                             buttonFlags(buttons) | iconFlags(icon) | modality);
  // MessageBoxW returns 0 only on failure, so this is checked before the id is mapped to Cancel.
  if (id == 0) throwIfFailed(Win32Status::lastError("MessageBoxW"));
  return toAnswer(id);
}

}  // namespace ui::win32
