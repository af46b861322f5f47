// The four entry points COM and regsvr32 call, and DllMain, for the one
// class of a COM server DLL (servedClass).
#include <windows.h>
// after windows.h, which they need
#include <olectl.h>

#include "com_server.h"

using namespace e2e;

namespace {

HMODULE thisModule = nullptr;

}  // namespace

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    thisModule = instance;
    DisableThreadLibraryCalls(instance);
  }
  return TRUE;
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** out) {
  static ClassFactory factory(servedClass.create);
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  if (!IsEqualCLSID(clsid, servedClass.clsid)) return CLASS_E_CLASSNOTAVAILABLE;
  return factory.QueryInterface(iid, out);
}

STDAPI DllCanUnloadNow() {
  return liveObjectCount == 0 ? S_OK : S_FALSE;
}

STDAPI DllRegisterServer() {
  return servedClass.registerServer(thisModule) ? S_OK : SELFREG_E_CLASS;
}

STDAPI DllUnregisterServer() {
  servedClass.unregisterServer();
  return S_OK;
}
