// The in-process server around the voice: its class factory, the four DLL
// entry points COM and regsvr32 call, and the registry keys that let a client
// find it by the identifier "VbPCTK.Voice".
#include <windows.h>
// after windows.h, which they need
#include <objbase.h>
#include <olectl.h>

#include <string>

#include "com_server.h"
#include "voice.h"

namespace e2e {
namespace {

HMODULE thisModule = nullptr;

IUnknown* createVoiceObject() {
  return createVoice();
}
ClassFactory factory(createVoiceObject, liveObjectCount);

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
  const std::wstring progIdKey = kVoiceProgId;
  const bool written =
      registerInprocServer(thisModule, kVoiceClsidText, L"VbPCTK Voice", L"Apartment") &&
      setClassesRootValue(std::wstring(L"CLSID\\") + kVoiceClsidText + L"\\ProgID", nullptr,
                          progIdKey) &&
      setClassesRootValue(progIdKey, nullptr, L"VbPCTK Voice") &&
      setClassesRootValue(progIdKey + L"\\CLSID", nullptr, kVoiceClsidText);
  return written ? S_OK : SELFREG_E_CLASS;
}

STDAPI DllUnregisterServer() {
  const std::wstring classKey = std::wstring(L"CLSID\\") + kVoiceClsidText;
  RegDeleteTreeW(HKEY_CLASSES_ROOT, classKey.c_str());
  RegDeleteTreeW(HKEY_CLASSES_ROOT, kVoiceProgId);
  return S_OK;
}
