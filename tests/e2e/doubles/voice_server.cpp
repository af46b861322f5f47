// The in-process server around the voice: its class factory, the four DLL
// entry points COM and regsvr32 call, and the registry keys that let a client
// find it by the identifier "VbPCTK.Voice".
#include <windows.h>
// after windows.h, which they need
#include <objbase.h>
#include <olectl.h>

#include <string>

#include "voice.h"

namespace e2e {
namespace {

HMODULE thisModule = nullptr;

class VoiceFactory final : public IClassFactory {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (out == nullptr) return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IClassFactory)) {
      *out = static_cast<IClassFactory*>(this);
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  // One static factory: its lifetime is the DLL's.
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }

  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    IDispatch* voice = createVoice();
    if (voice == nullptr) return E_OUTOFMEMORY;
    const HRESULT result = voice->QueryInterface(iid, out);
    voice->Release();
    return result;
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
    if (lock) {
      InterlockedIncrement(&liveObjectCount);
    } else {
      InterlockedDecrement(&liveObjectCount);
    }
    return S_OK;
  }
};

VoiceFactory factory;

bool setValue(const std::wstring& key, const wchar_t* name, const std::wstring& value) {
  HKEY handle = nullptr;
  if (RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                      &handle, nullptr) != ERROR_SUCCESS) {
    return false;
  }
  const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
  const LONG status =
      RegSetValueExW(handle, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), bytes);
  RegCloseKey(handle);
  return status == ERROR_SUCCESS;
}

}  // namespace
}  // namespace e2e

using namespace e2e;

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    thisModule = instance;
    DisableThreadLibraryCalls(instance);
  }
  return TRUE;
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** out) {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  if (!IsEqualCLSID(clsid, kVoiceClsid)) return CLASS_E_CLASSNOTAVAILABLE;
  return factory.QueryInterface(iid, out);
}

STDAPI DllCanUnloadNow() {
  return liveObjectCount == 0 ? S_OK : S_FALSE;
}

STDAPI DllRegisterServer() {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(thisModule, path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return SELFREG_E_CLASS;
  const std::wstring classKey = std::wstring(L"CLSID\\") + kVoiceClsidText;
  const std::wstring progIdKey = kVoiceProgId;
  const bool written = setValue(classKey, nullptr, L"VbPCTK Voice") &&
                       setValue(classKey + L"\\InprocServer32", nullptr, path) &&
                       setValue(classKey + L"\\InprocServer32", L"ThreadingModel", L"Apartment") &&
                       setValue(classKey + L"\\ProgID", nullptr, progIdKey) &&
                       setValue(progIdKey, nullptr, L"VbPCTK Voice") &&
                       setValue(progIdKey + L"\\CLSID", nullptr, kVoiceClsidText);
  return written ? S_OK : SELFREG_E_CLASS;
}

STDAPI DllUnregisterServer() {
  const std::wstring classKey = std::wstring(L"CLSID\\") + kVoiceClsidText;
  RegDeleteTreeW(HKEY_CLASSES_ROOT, classKey.c_str());
  RegDeleteTreeW(HKEY_CLASSES_ROOT, kVoiceProgId);
  return S_OK;
}
