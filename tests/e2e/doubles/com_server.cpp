/*
 * Backs an in-process COM server: a factory makes objects through the function it was given, and
 * two helpers write the registry keys that lead COM to the DLL. Served objects and LockServer
 * share liveObjectCount, which DllCanUnloadNow reads to decide whether the DLL may go.
 */
#include "com_server.h"

namespace e2e {

LONG liveObjectCount = 0;

HRESULT STDMETHODCALLTYPE ClassFactory::QueryInterface(REFIID iid, void** out) {
  if (out == nullptr) return E_POINTER;
  if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IClassFactory)) {
    *out = static_cast<IClassFactory*>(this);
    // No AddRef: the factory's count is a constant, so a reference would change nothing.
    return S_OK;
  }
  *out = nullptr;
  return E_NOINTERFACE;
}

HRESULT STDMETHODCALLTYPE ClassFactory::CreateInstance(IUnknown* outer, REFIID iid, void** out) {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  if (outer != nullptr) return CLASS_E_NOAGGREGATION;
  IUnknown* object = create_();
  if (object == nullptr) return E_OUTOFMEMORY;
  // The new object comes with one reference and a successful QueryInterface adds the caller's. The
  // Release below drops the first, so an unsupported iid destroys the object at once.
  const HRESULT result = object->QueryInterface(iid, out);
  object->Release();
  return result;
}

HRESULT STDMETHODCALLTYPE ClassFactory::LockServer(BOOL lock) {
  if (lock) {
    InterlockedIncrement(&liveObjectCount);
  } else {
    InterlockedDecrement(&liveObjectCount);
  }
  return S_OK;
}

bool setClassesRootValue(const std::wstring& key, const wchar_t* name, const std::wstring& value) {
  HKEY handle = nullptr;
  if (RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                      &handle, nullptr) != ERROR_SUCCESS) {
    return false;
  }
  // In bytes, terminator included: "Both" gives (4 + 1) * 2 = 10.
  const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
  const LONG status =
      RegSetValueExW(handle, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), bytes);
  RegCloseKey(handle);
  return status == ERROR_SUCCESS;
}

bool registerInprocServer(HMODULE module, const std::wstring& clsidText,
                          const std::wstring& description, const wchar_t* threadingModel) {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
  // A path too long for the buffer is cut and returns MAX_PATH, so it fails before any key is
  // written.
  if (length == 0 || length >= MAX_PATH) return false;
  const std::wstring classKey = L"CLSID\\" + clsidText;
  return setClassesRootValue(classKey, nullptr, description) &&
         setClassesRootValue(classKey + L"\\InprocServer32", nullptr, path) &&
         setClassesRootValue(classKey + L"\\InprocServer32", L"ThreadingModel", threadingModel);
}

}  // namespace e2e
