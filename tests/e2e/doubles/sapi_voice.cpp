// Stand-in for the system's SAPI 5 voice, registered under its class
// (CLSID_SpVoice): an ISpVoice that takes real time to speak (reading.h), on
// a thread of its own as the system's voice does. Speak logs "Speak <flags>"
// and then "Go: <text>", or "Cancel" for a purge without text; the texts
// queue, a purge cuts them off ("Cut: <text>"), a Speak without SPF_ASYNC
// and WaitUntilDone (logged "WaitUntilDone") wait until the voice is done.
// While it speaks it asks the window of the thread that made it to answer a
// message; when it does not within kAnswerMs, the voice logs "Window not
// answering: <text being spoken>". Released, it stops: what is left is cut.
#include <windows.h>
// after windows.h, which it needs
#include <sapi.h>

#include <new>
#include <string>

#include "com_server.h"
#include "reading.h"
#include "speech_log_file.h"

namespace e2e {
namespace {

constexpr CLSID kSpVoiceClsid = {
    0x96749377, 0x3391, 0x11d2, {0x9e, 0xe3, 0x00, 0xc0, 0x4f, 0x79, 0x73, 0x96}};
constexpr wchar_t kSpVoiceClsidText[] = L"{96749377-3391-11D2-9EE3-00C04F797396}";
constexpr IID kISpVoiceIid = {
    0x6c44df74, 0x72b9, 0x4992, {0xa1, 0xec, 0xef, 0x99, 0x6e, 0x04, 0x22, 0xd4}};

// Longer than any handling of one message by a working window.
constexpr UINT kAnswerMs = 500;

BOOL CALLBACK takeShownWindow(HWND window, LPARAM found) {
  if (IsWindowVisible(window) && GetWindow(window, GW_OWNER) == nullptr) {
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
  }
  return TRUE;
}

class SpeakingVoice final : public ComObject<ISpVoice> {
 public:
  SpeakingVoice() : ComObject(kISpVoiceIid), windowThread_(GetCurrentThreadId()) {
    InitializeCriticalSection(&lock_);
    changed_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    thread_ = CreateThread(nullptr, 0, speakOn, this, 0, nullptr);
  }
  ~SpeakingVoice() override {
    enter();
    ending_ = true;
    reading_.catchUp(GetTickCount64());
    reading_.stop();
    leave();
    SetEvent(changed_);
    WaitForSingleObject(thread_, INFINITE);
    CloseHandle(thread_);
    CloseHandle(changed_);
    DeleteCriticalSection(&lock_);
  }

  HRESULT STDMETHODCALLTYPE Speak(LPCWSTR text, DWORD flags, ULONG* stream) override {
    enter();
    if (stream != nullptr) *stream = ++streams_;
    reading_.catchUp(GetTickCount64());
    if ((flags & SPF_PURGEBEFORESPEAK) != 0) reading_.stop();
    if (text == nullptr) {
      logSpeechCall((flags & SPF_PURGEBEFORESPEAK) != 0 ? "Cancel" : "Speak nothing");
      leave();
      return S_OK;
    }
    logSpeechCall(("Speak " + std::to_string(flags)).c_str());
    const std::wstring wide(text);
    const std::u16string said(wide.begin(), wide.end());
    logSpeechCall("Go", said);
    reading_.queue(said, GetTickCount64());
    leave();
    SetEvent(changed_);
    if ((flags & SPF_ASYNC) == 0) waitUntilDone();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE WaitUntilDone(ULONG) override {
    logSpeechCall("WaitUntilDone");
    waitUntilDone();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetStatus(SPVOICESTATUS* status, LPWSTR* bookmark) override {
    if (status != nullptr) {
      enter();
      reading_.catchUp(GetTickCount64());
      *status = SPVOICESTATUS{};
      status->dwRunningState = reading_.busy() ? SPRS_IS_SPEAKING : SPRS_DONE;
      status->ulLastStreamQueued = streams_;
      leave();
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
  void enter() { EnterCriticalSection(&lock_); }
  void leave() { LeaveCriticalSection(&lock_); }

  // Blocks the calling thread, as the system's WaitUntilDone does.
  void waitUntilDone() {
    for (;;) {
      enter();
      reading_.catchUp(GetTickCount64());
      const bool busy = reading_.busy();
      leave();
      if (!busy) return;
      Sleep(10);
    }
  }

  // The window waits for the voice to go: that is no hang.
  bool endingNow() {
    enter();
    const bool ending = ending_;
    leave();
    return ending;
  }

  static DWORD WINAPI speakOn(void* self) {
    static_cast<SpeakingVoice*>(self)->speak();
    return 0;
  }

  // The voice's own thread: texts end in time, and the window is asked to
  // answer while one is spoken.
  void speak() {
    std::u16string unanswered;  // logged once a text
    for (;;) {
      enter();
      if (ending_) {
        leave();
        return;
      }
      const ULONGLONG now = GetTickCount64();
      reading_.catchUp(now);
      const std::u16string speaking = reading_.current() ? *reading_.current() : u"";
      const bool busy = reading_.busy();
      const ULONGLONG left = busy ? reading_.endsAt() - now : 0;
      leave();
      if (!busy) {
        WaitForSingleObject(changed_, INFINITE);
        continue;
      }
      HWND window = nullptr;
      EnumThreadWindows(windowThread_, takeShownWindow, reinterpret_cast<LPARAM>(&window));
      DWORD_PTR answer = 0;
      if (window != nullptr &&
          SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK, kAnswerMs,
                              &answer) == 0 &&
          unanswered != speaking && !endingNow()) {
        unanswered = speaking;
        logSpeechCall("Window not answering", speaking);
      }
      WaitForSingleObject(changed_, static_cast<DWORD>(left < 50 ? left : 50));
    }
  }

  const DWORD windowThread_;
  CRITICAL_SECTION lock_;
  HANDLE changed_ = nullptr;
  HANDLE thread_ = nullptr;
  bool ending_ = false;
  Reading reading_;
  ULONG streams_ = 0;
};

IUnknown* createSpeakingVoice() {
  return new (std::nothrow) SpeakingVoice;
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

const ServedClass servedClass{kSpVoiceClsid, createSpeakingVoice, registerVoice, unregisterVoice};

}  // namespace e2e
