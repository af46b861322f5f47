#include <windows.h>
// after windows.h, which it needs
#include <oleauto.h>

#include "platform/shared_library.h"
#include "platform/win32/speech_backends.h"

namespace platform::win32 {
namespace {

// The two entry points used; the provider is only handed back to UI
// Automation, so it is seen as IUnknown.
using HostProviderFromHwndFn = HRESULT(WINAPI*)(HWND window, IUnknown** provider);
using RaiseNotificationEventFn = HRESULT(WINAPI*)(IUnknown* provider, int kind, int processing,
                                                  BSTR displayString, BSTR activityId);
constexpr int kNotificationKindOther = 4;
// A newer announcement replaces one not yet read: Speak's cancel.
constexpr int kNotificationProcessingMostRecent = 3;

// The first shown top-level window of this thread that no other owns.
BOOL CALLBACK takeOwnerlessWindow(HWND window, LPARAM found) {
  if (IsWindowVisible(window) && GetWindow(window, GW_OWNER) == nullptr) {
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
  }
  return TRUE;
}

// The main window: the owner of whatever window is active, or the thread's
// own window while another program is in front.
HWND mainWindow() {
  if (HWND active = GetActiveWindow()) return GetAncestor(active, GA_ROOTOWNER);
  HWND found = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), takeOwnerlessWindow, reinterpret_cast<LPARAM>(&found));
  return found;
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
    std::unique_ptr<UiaNotifications> self(new UiaNotifications);
    wchar_t system[MAX_PATH];
    const UINT length = GetSystemDirectoryW(system, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return nullptr;
    std::u16string path(system, system + length);
    path += u"\\UIAutomationCore.dll";  // the system's own, never one planted beside us
    if (!self->library_.load(path)) return nullptr;
    self->hostProvider_ =
        reinterpret_cast<HostProviderFromHwndFn>(self->library_.symbol("UiaHostProviderFromHwnd"));
    self->raise_ = reinterpret_cast<RaiseNotificationEventFn>(
        self->library_.symbol("UiaRaiseNotificationEvent"));
    if (self->hostProvider_ == nullptr || self->raise_ == nullptr) return nullptr;
    return self;
  }

  // Each notification replaces the one before; nothing to cut off.
  void cancel() override {}
  void go(const std::u16string& text) override {
    HWND window = mainWindow();
    if (window == nullptr) return;
    IUnknown* provider = nullptr;
    if (FAILED(hostProvider_(window, &provider)) || provider == nullptr) return;
    const BstrText display(text);
    const BstrText activity(u"dayleaf");
    raise_(provider, kNotificationKindOther, kNotificationProcessingMostRecent, display.value,
           activity.value);
    provider->Release();
  }
  // The screen reader reads at its own pace; there is nothing to wait for.
  void busyWait() override {}
  bool busy() override { return false; }

 private:
  UiaNotifications() = default;
  SharedLibrary library_;
  HostProviderFromHwndFn hostProvider_ = nullptr;
  RaiseNotificationEventFn raise_ = nullptr;
};

}  // namespace

std::unique_ptr<SpeechEngine> createUiaNotifications() {
  return UiaNotifications::create();
}

}  // namespace platform::win32
