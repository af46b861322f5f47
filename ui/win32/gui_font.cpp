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

GuiFont createGuiFont(int dpi) {
  GuiFont result;
  HDC dc = GetDC(nullptr);
  if (dc == nullptr) return result;
  for (const wchar_t* face : kFaces) {
    if (!faceInstalled(dc, face)) continue;
    const int height = -MulDiv(result.pointSize, dpi, 72);
    result.font.reset(CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                                  DEFAULT_PITCH | FF_DONTCARE, face));
    if (result.font) {
      result.face = face;
      break;
    }
  }
  ReleaseDC(nullptr, dc);
  return result;
}

}  // namespace ui::win32
