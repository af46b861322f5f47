// What every in-process COM server among the doubles needs: one class
// factory for its one class and the registry keys that make it found.
#pragma once

#include <windows.h>
// after windows.h, which it needs
#include <objbase.h>

#include <string>

namespace e2e {

// A new object with one reference, or nullptr when out of memory.
using CreateObject = IUnknown* (*)();

// A static factory: its lifetime is the DLL's. `liveObjects` counts the
// server's objects and locks; the DLL may unload at 0.
class ClassFactory final : public IClassFactory {
 public:
  ClassFactory(CreateObject create, LONG& liveObjects) : create_(create), live_(liveObjects) {}
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override;
  HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override;

 private:
  CreateObject create_;
  LONG& live_;
};

// Writes one string value under HKEY_CLASSES_ROOT (nullptr: the default one).
bool setClassesRootValue(const std::wstring& key, const wchar_t* name, const std::wstring& value);

// Registers `module` as the in-process server of the class.
bool registerInprocServer(HMODULE module, const std::wstring& clsidText,
                          const std::wstring& description, const wchar_t* threadingModel);

}  // namespace e2e
