/*
 * Wraps the dynamic loader around a single handle and keeps the latest failure as text in error_.
 * load drops the earlier library first, so addresses from symbol must not be used after the next
 * load or unload.
 */
#include "platform/shared_library.h"

#include <dlfcn.h>

#include "base/text.h"

namespace platform {

namespace {

std::u16string lastDlError() {
  const char* message = dlerror();
  return message != nullptr ? base::fromUtf8(message) : std::u16string(u"unknown error");
}

}  // namespace

std::u16string sharedLibraryFileName(std::u16string_view name) {
  return u"lib" + std::u16string(name) + u".so";
}

bool SharedLibrary::load(std::u16string_view fileName) {
  unload();
  // RTLD_NOW makes a library with unresolved functions fail here instead of at a later call.
  handle_ = dlopen(base::toUtf8(fileName).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    error_ = lastDlError();
    return false;
  }
  error_.clear();
  return true;
}

void SharedLibrary::unload() {
  if (handle_ != nullptr) dlclose(handle_);
  // Cleared so that a second unload does not close the handle twice.
  handle_ = nullptr;
}

void* SharedLibrary::symbol(const char* name) {
  if (handle_ == nullptr) {
    error_ = u"no library loaded";
    return nullptr;
  }
  dlerror();  // clear an old message
  void* address = dlsym(handle_, name);
  if (address == nullptr) error_ = lastDlError();
  return address;
}

}  // namespace platform
