// COM owned by RAII: an interface pointer released once when it goes, and
// the calling thread's apartment entered while an object lives.
#pragma once

#include <windows.h>
// after windows.h, which they need
#include <objbase.h>
#include <unknwn.h>

#include <memory>

namespace platform::win32 {

struct ComRelease {
  void operator()(IUnknown* object) const {
    if (object != nullptr) object->Release();
  }
};

template <typename Interface>
using ComPointer = std::unique_ptr<Interface, ComRelease>;

// COM for the calling thread while the object lives (single-threaded
// apartment, as the shell's objects and a window thread want). Nests: each
// object that entered leaves once.
class ComApartment {
 public:
  ComApartment() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
  ~ComApartment() {
    if (SUCCEEDED(result_)) CoUninitialize();
  }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

  // False when COM could not be entered; a thread already in another kind
  // of apartment (RPC_E_CHANGED_MODE) can still use it.
  bool usable() const { return SUCCEEDED(result_) || result_ == RPC_E_CHANGED_MODE; }

 private:
  HRESULT result_;
};

}  // namespace platform::win32
