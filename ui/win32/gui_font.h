// The font of every form and of the input box: the first installed face of a
// short list of Japanese UI fonts, so Japanese captions and text are drawn
// with real glyphs (Windows has Meiryo UI or MS UI Gothic; a Linux machine
// running Wine has Noto Sans CJK from its own font folders).
#pragma once

#include <string>

#include "ui/win32/handles.h"

namespace ui::win32 {

struct GuiFont {
  UniqueFont font;
  std::wstring face;  // empty: the stock GUI font was the only choice
  int pointSize = 9;
};

// For a screen of `dpi` dots per inch. Never fails: falls back to
// DEFAULT_GUI_FONT (not owned) when no face fits.
GuiFont createGuiFont(int dpi);

// A font of `face` at `pointSize` for a screen of `dpi`; null when it
// cannot be made. A face that is not installed is matched by the system.
UniqueFont createFont(const wchar_t* face, int pointSize, int charset, int dpi);

// The font to give a control: the created one, or the stock one.
inline HFONT fontHandle(const GuiFont& font) {
  return font.font ? font.font.get() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

}  // namespace ui::win32
