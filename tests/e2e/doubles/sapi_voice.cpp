// Stand-in for the system's SAPI 5 voice, registered under its class
// (CLSID_SpVoice): an ISpVoice that logs instead of speaking. Speak logs
// "Speak <flags>" and then "Go: <text>", or "Cancel" for a purge without
// text; WaitUntilDone logs "WaitUntilDone". Nothing is ever left speaking.
#include <windows.h>
// after windows.h, which it needs
#include <sapi.h>

#include <new>
#include <string>

#include "com_server.h"
#include "speech_log_file.h"

namespace e2e {
namespace {

constexpr CLSID kSpVoiceClsid = {
    0x96749377, 0x3391, 0x11d2, {0x9e, 0xe3, 0x00, 0xc0, 0x4f, 0x79, 0x73, 0x96}};
constexpr wchar_t kSpVoiceClsidText[] = L"{96749377-3391-11D2-9EE3-00C04F797396}";
constexpr IID kISpVoiceIid = {
    0x6c44df74, 0x72b9, 0x4992, {0xa1, 0xec, 0xef, 0x99, 0x6e, 0x04, 0x22, 0xd4}};

class LoggingVoice final : public ComObject<ISpVoice> {
 public:
  LoggingVoice() : ComObject(kISpVoiceIid) {}

  HRESULT STDMETHODCALLTYPE Speak(LPCWSTR text, DWORD flags, ULONG* stream) override {
    if (stream != nullptr) *stream = ++streams_;
    if (text == nullptr) {
      logSpeechCall((flags & SPF_PURGEBEFORESPEAK) != 0 ? "Cancel" : "Speak nothing");
      return S_OK;
    }
    logSpeechCall(("Speak " + std::to_string(flags)).c_str());
    const std::wstring wide(text);
    logSpeechCall("Go", std::u16string(wide.begin(), wide.end()));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE WaitUntilDone(ULONG) override {
    logSpeechCall("WaitUntilDone");
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetStatus(SPVOICESTATUS* status, LPWSTR* bookmark) override {
    if (status != nullptr) {
      *status = SPVOICESTATUS{};
      status->dwRunningState = SPRS_DONE;
      status->ulLastStreamQueued = streams_;
    }
    if (bookmark != nullptr) *bookmark = nullptr;
    return S_OK;
  }

  // The rest of the interface is never called by the program.
  HRESULT STDMETHODCALLTYPE SetNotifySink(ISpNotifySink*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetNotifyWindowMessage(HWND, UINT, WPARAM, LPARAM) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE SetNotifyCallbackFunction(SPNOTIFYCALLBACK*, WPARAM, LPARAM) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE SetNotifyCallbackInterface(ISpNotifyCallback*, WPARAM,
                                                       LPARAM) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE SetNotifyWin32Event() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE WaitForNotifyEvent(DWORD) override { return E_NOTIMPL; }
  HANDLE STDMETHODCALLTYPE GetNotifyEventHandle() override { return nullptr; }
  HRESULT STDMETHODCALLTYPE SetInterest(ULONGLONG, ULONGLONG) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetEvents(ULONG, SPEVENT*, ULONG*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetInfo(SPEVENTSOURCEINFO*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetOutput(IUnknown*, WINBOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetOutputObjectToken(ISpObjectToken**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetOutputStream(ISpStreamFormat**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Pause() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Resume() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetVoice(ISpObjectToken*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetVoice(ISpObjectToken**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SpeakStream(IStream*, DWORD, ULONG*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Skip(LPCWSTR, LONG, ULONG*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetPriority(SPVPRIORITY) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetPriority(SPVPRIORITY*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetAlertBoundary(SPEVENTENUM) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetAlertBoundary(SPEVENTENUM*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetRate(LONG) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetRate(LONG*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetVolume(USHORT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetVolume(USHORT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetSyncSpeakTimeout(ULONG) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetSyncSpeakTimeout(ULONG*) override { return E_NOTIMPL; }
  HANDLE STDMETHODCALLTYPE SpeakCompleteEvent() override { return nullptr; }
  HRESULT STDMETHODCALLTYPE IsUISupported(LPCWSTR, void*, ULONG, WINBOOL*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE DisplayUI(HWND, LPCWSTR, LPCWSTR, void*, ULONG) override {
    return E_NOTIMPL;
  }

 private:
  ULONG streams_ = 0;
};

IUnknown* createLoggingVoice() {
  return new (std::nothrow) LoggingVoice;
}

bool registerVoice(HMODULE module) {
  return registerInprocServer(module, kSpVoiceClsidText, L"dayleaf test voice", L"Both");
}

// The class is the system's: only our server goes.
void unregisterVoice() {
  const std::wstring key = std::wstring(L"CLSID\\") + kSpVoiceClsidText + L"\\InprocServer32";
  RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
}

}  // namespace

const ServedClass servedClass{kSpVoiceClsid, createLoggingVoice, registerVoice, unregisterVoice};

}  // namespace e2e
