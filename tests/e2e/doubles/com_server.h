// What every in-process COM server among the doubles needs: one class
// factory for its one class and the registry keys that make it found.
#pragma once

#include <windows.h>
// after windows.h, which it needs
#include <objbase.h>

#include <string>

namespace e2e {

// Objects (served objects and factory locks) alive in this DLL; it may
// unload at 0.
extern LONG liveObjectCount;

// An object of one interface besides IUnknown, reference counted, deleted
// at its last Release and counted among the DLL's live objects.
template <typename Interface>
class ComObject : public Interface {
 public:
  explicit ComObject(const IID& iid) : iid_(iid) { InterlockedIncrement(&liveObjectCount); }
  virtual ~ComObject() { InterlockedDecrement(&liveObjectCount); }
  ComObject(const ComObject&) = delete;
  ComObject& operator=(const ComObject&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (out == nullptr) return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, iid_)) {
      *out = static_cast<Interface*>(this);
      this->AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return left;
  }

 private:
  const IID iid_;
  LONG references_ = 1;
};

// A new object with one reference, or nullptr when out of memory.
using CreateObject = IUnknown* (*)();

// The one class a COM server DLL serves; com_server_exports.cpp builds the
// DLL entry points on it.
struct ServedClass {
  const CLSID& clsid;
  CreateObject create;
  // Writes (and removes) the registry keys that make the class found.
  bool (*registerServer)(HMODULE module);
  void (*unregisterServer)();
};
extern const ServedClass servedClass;

// A static factory: its lifetime is the DLL's.
class ClassFactory final : public IClassFactory {
 public:
  explicit ClassFactory(CreateObject create) : create_(create) {}
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override;
  HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override;

 private:
  CreateObject create_;
};

// Writes one string value under HKEY_CLASSES_ROOT (nullptr: the default one).
bool setClassesRootValue(const std::wstring& key, const wchar_t* name, const std::wstring& value);

// Registers `module` as the in-process server of the class.
bool registerInprocServer(HMODULE module, const std::wstring& clsidText,
                          const std::wstring& description, const wchar_t* threadingModel);

}  // namespace e2e
