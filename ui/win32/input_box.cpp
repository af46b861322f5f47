/*
 * Asks for one line of text in a modal dialog whose template is written in memory for each call.
 * showInputBox builds the template and passes the address of a local InputState as the creation
 * parameter. inputBoxProc keeps that address in DWLP_USER, fills the items from it, and stores the
 * typed text there on OK. The call returns only after the dialog has ended, which keeps the state
 * alive for the procedure.
 */
#include "ui/win32/input_box.h"

#include <iterator>
#include <vector>

#include "ui/win32/callback_boundary.h"
#include "ui/win32/wide_text.h"
#include "ui/win32/win32_status.h"

namespace ui::win32 {
namespace {

// Predefined dialog item classes (atoms of the in-memory template).
constexpr WORD kButtonAtom = 0x0080, kEditAtom = 0x0081, kStaticAtom = 0x0082;

struct ItemLayout {
  DWORD style;
  short x, y, cx, cy;  // dialog units
  WORD id;
  WORD classAtom;
  const wchar_t* text;
};

// Prompt at the left, buttons at the right, the edit along the bottom; the
// item order is also the tab order.
constexpr short kDialogWidth = 270, kDialogHeight = 88;
// The right margin is 7 units: the buttons end at 211 + 52 = 263 and the edit at 7 + 256 = 263, of
// a width of 270.
constexpr ItemLayout kItems[] = {
    {WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 7, 7, 196, 50, kInputBoxPromptId, kStaticAtom,
     L""},
    {WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 7, 66, 256, 13,
     kInputBoxEditId, kEditAtom, L""},
    {WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 211, 7, 52, 14, IDOK, kButtonAtom,
     L"OK"},
    {WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 211, 25, 52, 14, IDCANCEL, kButtonAtom,
     L"キャンセル"},
};

// An in-memory DLGTEMPLATE: WORDs, each item DWORD-aligned.
class TemplateWriter {
 public:
  void word(WORD w) { words_.push_back(w); }
  void dword(DWORD d) {
    word(LOWORD(d));
    word(HIWORD(d));
  }
  // The terminator is written as well, so an empty string still yields the one zero word that the
  // template needs.
  void text(const wchar_t* s) {
    do {
      word(static_cast<WORD>(*s));
    } while (*s++ != L'\0');
  }
  // Counts words from the start of the buffer: after 33 words one zero is added, and the next item
  // begins at word 34.
  void alignToDword() {
    if (words_.size() % 2 != 0) word(0);
  }
  // Valid only until the next write, since a growing vector may move its words.
  const DLGTEMPLATE* data() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  std::vector<WORD> words_;  // heap memory: aligned for DWORDs
};

TemplateWriter buildTemplate(const std::u16string& title, const GuiFont& font) {
  TemplateWriter t;
  t.dword(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER);
  t.dword(0);  // extended style
  t.word(static_cast<WORD>(std::size(kItems)));
  t.word(0);  // x, y: centred by DS_CENTER
  t.word(0);
  t.word(static_cast<WORD>(kDialogWidth));
  t.word(static_cast<WORD>(kDialogHeight));
  t.word(0);  // no menu
  t.word(0);  // the standard dialog class
  t.text(wide(title));
  // DS_SETFONT makes the point size and face mandatory at this position. Dialog units are measured
  // in this font, so the layout grows with it.
  t.word(static_cast<WORD>(font.pointSize));
  t.text(font.face.empty() ? L"MS Shell Dlg" : font.face.c_str());
  for (const ItemLayout& item : kItems) {
    t.alignToDword();
    t.dword(item.style);
    t.dword(0);  // extended style
    t.word(static_cast<WORD>(item.x));
    t.word(static_cast<WORD>(item.y));
    t.word(static_cast<WORD>(item.cx));
    t.word(static_cast<WORD>(item.cy));
    t.word(item.id);
    t.word(0xFFFF);  // a predefined class follows as an atom
    t.word(item.classAtom);
    t.text(item.text);
    t.word(0);  // no creation data
  }
  return t;
}

// The strings are references, so the caller's prompt and default text must outlive the dialog.
struct InputState {
  const std::u16string& prompt;
  const std::u16string& defaultText;
  bool selectDefault;
  bool masked;  // a password: typing shows as bullets
  std::u16string answer;
};

INT_PTR CALLBACK inputBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT handled = callbackBoundary(
      [&]() -> LRESULT {
        switch (message) {
          case WM_INITDIALOG: {
            // Stored first, because the OK branch of WM_COMMAND has no other way to reach the
            // state.
            SetWindowLongPtrW(dialog, DWLP_USER, lParam);
            const auto* state = reinterpret_cast<const InputState*>(lParam);
            SetDlgItemTextW(dialog, kInputBoxPromptId, wide(state->prompt));
            HWND edit = GetDlgItem(dialog, kInputBoxEditId);
            SetWindowTextW(edit, wide(state->defaultText));
            if (state->masked) SendMessageW(edit, EM_SETPASSWORDCHAR, L'\x25CF', 0);
            if (state->selectDefault) {
              SendMessageW(edit, EM_SETSEL, 0, -1);
            } else {
              // Equal start and end select nothing and put the caret after the text: "abc" gives
              // 3, 3.
              const auto end = static_cast<WPARAM>(state->defaultText.size());
              SendMessageW(edit, EM_SETSEL, end, static_cast<LPARAM>(end));
            }
            SetFocus(edit);
            return FALSE;  // the focus is set
          }
          case WM_COMMAND:
            // The dialog manager also sends IDOK for Enter, and IDCANCEL for Esc and the close
            // box.
            if (LOWORD(wParam) == IDOK) {
              auto* state = reinterpret_cast<InputState*>(GetWindowLongPtrW(dialog, DWLP_USER));
              state->answer = windowText(GetDlgItem(dialog, kInputBoxEditId));
              EndDialog(dialog, IDOK);
              return TRUE;
            }
            if (LOWORD(wParam) == IDCANCEL) {
              EndDialog(dialog, IDCANCEL);
              return TRUE;
            }
            return FALSE;
          default:
            return FALSE;
        }
      },
      [] { return LRESULT{FALSE}; });
  return static_cast<INT_PTR>(handled);
}

}  // namespace

std::optional<std::u16string> showInputBox(HWND owner, const GuiFont& font,
                                           const std::u16string& prompt,
                                           const std::u16string& title,
                                           const std::u16string& defaultText,
                                           bool selectDefault, bool masked) {
  const TemplateWriter dialogTemplate = buildTemplate(title, font);
  InputState state{prompt, defaultText, selectDefault, masked, {}};
  const INT_PTR result =
      DialogBoxIndirectParamW(GetModuleHandleW(nullptr), dialogTemplate.data(), owner, inputBoxProc,
                              reinterpret_cast<LPARAM>(&state));
  // -1 means failure and 0 an invalid owner; IDOK is 1 and IDCANCEL 2, so neither answer is
  // mistaken for an error.
  if (result == -1 || result == 0) throwIfFailed(Win32Status::lastError("DialogBoxIndirectParamW"));
  // An empty text confirmed with OK is returned as an empty string, distinct from cancelling.
  if (result != IDOK) return std::nullopt;
  return state.answer;
}

}  // namespace ui::win32
