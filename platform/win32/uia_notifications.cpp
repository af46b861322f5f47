#include <windows.h>
// after windows.h, which it needs
#include <oleauto.h>

#include "platform/shared_library.h"
#include "platform/win32/speech_backends.h"
#include "platform/win32/system_folder.h"

namespace platform::win32 {
namespace {

// The two entry points used; the provider is only handed back to UI
// Automation, so it is seen as IUnknown.
using HostProviderFromHwndFn = HRESULT(WINAPI*)(HWND window, IUnknown** provider);
using RaiseNotificationEventFn = HRESULT(WINAPI*)(IUnknown* provider, int kind, int processing,
                                                  BSTR displayString, BSTR activityId);
constexpr int kNotificationKindOther = 4;
// The first text of an action replaces what the reader is still reading; the
// texts after it queue, so that every one of them is heard.
constexpr int kNotificationProcessingAll = 2;
constexpr int kNotificationProcessingMostRecent = 3;

// The first shown top-level window of this thread that no other owns.
BOOL CALLBACK takeOwnerlessWindow(HWND window, LPARAM found) {
  if (IsWindowVisible(window) && GetWindow(window, GW_OWNER) == nullptr) {
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
  }
  return TRUE;
}

// The window the user works in: the active one (a dialog over the main
// window included), or the thread's own shown window while another program
// is in front; nullptr while no window is shown (the notification area).
HWND speakingWindow() {
  if (HWND active = GetActiveWindow(); active != nullptr && IsWindowVisible(active)) {
    return active;
  }
  HWND found = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), takeOwnerlessWindow, reinterpret_cast<LPARAM>(&found));
  return found;
}

// UIAutomationCore.dll from the system's folder, never one planted beside us,
// loaded once and kept for the run: UI Automation may still hold state of
// ours after the route changes, so it is never unloaded.
SharedLibrary* uiAutomationCore() {
  static SharedLibrary* const core = [] {
    const std::u16string path = systemFolderFile(u"UIAutomationCore.dll");
    if (path.empty()) return static_cast<SharedLibrary*>(nullptr);
    auto* library = new SharedLibrary;  // kept for the run, on purpose
    if (!library->load(path)) {
      delete library;
      return static_cast<SharedLibrary*>(nullptr);
    }
    return library;
  }();
  return core;
}

struct BstrText {
  explicit BstrText(const std::u16string& text)
      : value(SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()),
                                static_cast<UINT>(text.size()))) {}
  ~BstrText() { SysFreeString(value); }
  BstrText(const BstrText&) = delete;
  BstrText& operator=(const BstrText&) = delete;
  BSTR value;
};

class UiaNotifications final : public SpeechEngine {
 public:
  static std::unique_ptr<UiaNotifications> create() {
    SharedLibrary* core = uiAutomationCore();
    if (core == nullptr) return nullptr;
    std::unique_ptr<UiaNotifications> self(new UiaNotifications);
    self->hostProvider_ =
        reinterpret_cast<HostProviderFromHwndFn>(core->symbol("UiaHostProviderFromHwnd"));
    self->raise_ =
        reinterpret_cast<RaiseNotificationEventFn>(core->symbol("UiaRaiseNotificationEvent"));
    if (self->hostProvider_ == nullptr || self->raise_ == nullptr) return nullptr;
    return self;
  }

  // The reader cuts off its reading when the next notification supersedes it.
  void cancel() override {
    supersede_ = true;
    if (trayVoice_) trayVoice_->cancel();
  }
  void go(const std::u16string& text) override {
    const int processing =
        supersede_ ? kNotificationProcessingMostRecent : kNotificationProcessingAll;
    supersede_ = false;
    HWND window = speakingWindow();
    if (window == nullptr) {
      speakFromTheTray(text);
      return;
    }
    IUnknown* provider = nullptr;
    if (FAILED(hostProvider_(window, &provider)) || provider == nullptr) return;
    const BstrText display(text);
    const BstrText activity(u"dayleaf");
    raise_(provider, kNotificationKindOther, processing, display.value, activity.value);
    provider->Release();
  }
  // The screen reader reads at its own pace; there is nothing to wait for.
  void busyWait() override {}
  bool busy() override { return trayVoice_ && trayVoice_->busy(); }

 private:
  UiaNotifications() = default;

  // Screen readers announce the notifications of a shown window only: while
  // the program sits in the notification area (the alarm, the timer, the
  // timed start), a voice of our own speaks.
  void speakFromTheTray(const std::u16string& text) {
    if (!trayVoice_) trayVoice_ = createSapiVoice();
    if (trayVoice_) trayVoice_->go(text);
  }

  HostProviderFromHwndFn hostProvider_ = nullptr;
  RaiseNotificationEventFn raise_ = nullptr;
  bool supersede_ = true;
  std::unique_ptr<SpeechEngine> trayVoice_;
};

}  // namespace

std::unique_ptr<SpeechEngine> createUiaNotifications() {
  return UiaNotifications::create();
}

}  // namespace platform::win32
