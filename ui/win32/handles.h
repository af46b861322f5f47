// Owners for Win32 handles: each closes its handle once, when it goes.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace ui::win32 {

template <typename Handle, auto Close>
struct HandleCloser {
  void operator()(Handle handle) const {
    if (handle != nullptr) Close(handle);
  }
};

// remove_pointer_t strips the handle to its pointee, so the pointer type unique_ptr stores is the
// handle type itself.
template <typename Handle, auto Close>
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<Handle>, HandleCloser<Handle, Close>>;

// Destroying a menu destroys its submenus too, so a popup attached to a parent must first be
// released from its own owner.
inline void destroyMenu(HMENU menu) {
  DestroyMenu(menu);
}
inline void deleteFont(HFONT font) {
  DeleteObject(font);
}
inline void freeGlobal(HGLOBAL memory) {
  GlobalFree(memory);
}

using UniqueMenu = UniqueHandle<HMENU, destroyMenu>;
using UniqueFont = UniqueHandle<HFONT, deleteFont>;
using UniqueGlobal = UniqueHandle<HGLOBAL, freeGlobal>;

}  // namespace ui::win32
