/*
 * Walks a fixed list of face names and creates the first one that GDI reports as installed. The
 * check comes before creation because CreateFontW substitutes another face for a missing one
 * instead of failing. When no face fits, the result keeps a null font and an empty name, which
 * fontHandle answers with the stock font.
 */
#include "ui/win32/gui_font.h"

namespace ui::win32 {
namespace {

constexpr const wchar_t* kFaces[] = {L"Meiryo UI", L"Yu Gothic UI", L"MS UI Gothic",
                                     L"Noto Sans CJK JP", L"Noto Sans JP"};

int CALLBACK markFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;  // one match is enough
}

bool faceInstalled(HDC dc, const wchar_t* face) {
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  lstrcpynW(wanted.lfFaceName, face, LF_FACESIZE);
  bool found = false;
  EnumFontFamiliesExW(dc, &wanted, markFound, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

}  // namespace

UniqueFont createFont(const wchar_t* face, int pointSize, int charset, int dpi) {
  // The negative height asks for character height without internal leading: 9 points at 96 dpi
  // gives -12.
  return UniqueFont(CreateFontW(-MulDiv(pointSize, dpi, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                                FALSE, static_cast<DWORD>(charset), OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                                face));
}

GuiFont createGuiFont(int dpi) {
  GuiFont result;
  HDC dc = GetDC(nullptr);
  if (dc == nullptr) return result;
  for (const wchar_t* face : kFaces) {
    if (!faceInstalled(dc, face)) continue;
    result.font = createFont(face, result.pointSize, DEFAULT_CHARSET, dpi);
    if (result.font) {
      result.face = face;
      break;
    }
  }
  ReleaseDC(nullptr, dc);
  return result;
}

}  // namespace ui::win32
