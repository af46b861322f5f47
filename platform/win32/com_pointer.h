// An owned COM interface pointer, released once when it goes.
#pragma once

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
// apartment, as the shell's objects want).
class ComApartment {
 public:
  ComApartment() : owned_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ~ComApartment() {
    if (owned_) CoUninitialize();
  }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

 private:
  bool owned_;
};

}  // namespace platform::win32
