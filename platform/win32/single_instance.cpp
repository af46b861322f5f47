#include <windows.h>

#include <functional>

#include "base/text.h"
#include "platform/single_instance.h"

namespace platform {
namespace {

class NamedMutex final : public SingleInstance {
 public:
  explicit NamedMutex(HANDLE h) : handle_(h) {}
  ~NamedMutex() override {
    if (handle_ != nullptr) CloseHandle(handle_);
  }

 private:
  HANDLE handle_;
};

}  // namespace

std::unique_ptr<SingleInstance> SingleInstance::acquire(const std::u16string& key) {
  // Folder names may hold "\", which a mutex name may not: name it by a hash.
  const std::wstring name = L"Local\\dayleaf-" +
                            std::to_wstring(std::hash<std::string>{}(base::toUtf8(key)));
  HANDLE h = CreateMutexW(nullptr, TRUE, name.c_str());
  if (h != nullptr && GetLastError() == ERROR_ALREADY_EXISTS) {
    CloseHandle(h);
    return nullptr;
  }
  return std::make_unique<NamedMutex>(h);
}

}  // namespace platform
