// Stand-in for UIAutomationCore.dll, loaded instead of the system's by a DLL
// override: the two functions the program calls. A notification logs
// "UiaRaiseNotificationEvent <kind> <processing> <caption of the provider's
// window>" and then "Go: <text>". It is read as a screen reader reads it
// (reading.h): a "most recent" notification cuts off the one still being
// read and those waiting, the others wait their turn; what is left when the
// program ends is read to its end, the reader going on by itself. Unloaded
// before the program ends, it logs "Unloaded while running".
#include <windows.h>
// after windows.h, which it needs
#include <oleauto.h>

#include <new>
#include <string>

#include "base/text.h"
#include "com_server.h"
#include "reading.h"
#include "speech_log_file.h"

namespace {

// The host provider of a window, as far as the program can see it: an
// object that knows its window.
class HostProvider final : public e2e::ComObject<IUnknown> {
 public:
  explicit HostProvider(HWND window) : ComObject(IID_IUnknown), window(window) {}
  const HWND window;
};

std::u16string caption(HWND window) {
  wchar_t text[256] = {};
  GetWindowTextW(window, text, 256);
  const std::wstring wide(text);
  return std::u16string(wide.begin(), wide.end());
}

// NotificationProcessing: ImportantMostRecent and MostRecent replace.
bool replaces(int processing) {
  return processing == 1 || processing == 3;
}

// The reader, on the program's user-interface thread (UI Automation raises
// from there only).
e2e::Reading& reader() {
  static auto* const reading = new e2e::Reading;  // still there at DLL_PROCESS_DETACH
  return *reading;
}

}  // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID processEnding) {
  if (reason != DLL_PROCESS_DETACH) return TRUE;
  if (processEnding == nullptr) {
    e2e::logSpeechCall("Unloaded while running");
    reader().stop();
  } else {
    reader().finish();
  }
  return TRUE;
}

HRESULT WINAPI UiaHostProviderFromHwnd(HWND window, IUnknown** provider) {
  if (provider == nullptr) return E_INVALIDARG;
  *provider = nullptr;
  if (!IsWindow(window)) return E_INVALIDARG;
  *provider = new (std::nothrow) HostProvider(window);
  return *provider != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT WINAPI UiaRaiseNotificationEvent(IUnknown* provider, int kind, int processing, BSTR text,
                                         BSTR activity) {
  auto* host = static_cast<HostProvider*>(provider);  // only ours reach here
  if (host == nullptr || text == nullptr || activity == nullptr) return E_INVALIDARG;
  const std::string call = "UiaRaiseNotificationEvent " + std::to_string(kind) + " " +
                           std::to_string(processing) + " " + base::toUtf8(caption(host->window));
  e2e::logSpeechCall(call.c_str());
  const std::u16string said(reinterpret_cast<const char16_t*>(text), SysStringLen(text));
  e2e::logSpeechCall("Go", said);
  const ULONGLONG now = GetTickCount64();
  reader().catchUp(now);
  if (replaces(processing)) reader().stop();
  reader().queue(said, now);
  return S_OK;
}

}  // extern "C"
