// The in-process server around the voice: the registry keys that let a
// client find it by the identifier "VbPCTK.Voice".
#include <windows.h>

#include <string>

#include "com_server.h"
#include "voice.h"

namespace e2e {
namespace {

IUnknown* createVoiceObject() {
  return createVoice();
}

bool registerVoice(HMODULE module) {
  const std::wstring progIdKey = kVoiceProgId;
  return registerInprocServer(module, kVoiceClsidText, L"VbPCTK Voice", L"Apartment") &&
         setClassesRootValue(std::wstring(L"CLSID\\") + kVoiceClsidText + L"\\ProgID", nullptr,
                             progIdKey) &&
         setClassesRootValue(progIdKey, nullptr, L"VbPCTK Voice") &&
         setClassesRootValue(progIdKey + L"\\CLSID", nullptr, kVoiceClsidText);
}

void unregisterVoice() {
  const std::wstring classKey = std::wstring(L"CLSID\\") + kVoiceClsidText;
  RegDeleteTreeW(HKEY_CLASSES_ROOT, classKey.c_str());
  RegDeleteTreeW(HKEY_CLASSES_ROOT, kVoiceProgId);
}

}  // namespace

const ServedClass servedClass{kVoiceClsid, createVoiceObject, registerVoice, unregisterVoice};

}  // namespace e2e
