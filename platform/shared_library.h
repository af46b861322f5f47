// A shared library loaded at run time and the functions it exports by name
// (LoadLibraryW / GetProcAddress on Windows, dlopen / dlsym elsewhere).
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace platform {

// The system's file name of a library: "koyomi1" -> "koyomi1.dll" on Windows,
// "libkoyomi1.so" elsewhere.
std::u16string sharedLibraryFileName(std::u16string_view name);

class SharedLibrary {
 public:
  SharedLibrary() = default;
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;
  SharedLibrary(SharedLibrary&& other) noexcept
      : handle_(std::exchange(other.handle_, nullptr)), error_(std::move(other.error_)) {}
  SharedLibrary& operator=(SharedLibrary&& other) noexcept {
    if (this != &other) {
      unload();
      handle_ = std::exchange(other.handle_, nullptr);
      error_ = std::move(other.error_);
    }
    return *this;
  }
  ~SharedLibrary() { unload(); }

  // Loads the library from a file name (searched as the system searches) or a
  // path, replacing any library loaded before. False when it cannot be
  // loaded; error() then says why.
  [[nodiscard]] bool load(std::u16string_view fileName);
  void unload();
  bool loaded() const { return handle_ != nullptr; }

  // The address of an exported function, or nullptr (error() then says why).
  [[nodiscard]] void* symbol(const char* name);

  // What the last failed load or look-up reported, for the user to read.
  const std::u16string& error() const { return error_; }

 private:
  void* handle_ = nullptr;
  std::u16string error_;
};

}  // namespace platform
