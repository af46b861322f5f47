#include <windows.h>
// after windows.h, which it needs
#include <sapi.h>

#include <string>

#include "platform/win32/com_pointer.h"
#include "platform/win32/speech_backends.h"

namespace platform::win32 {
namespace {

// The system's voice class and its interface.
constexpr CLSID kSpVoiceClsid = {
    0x96749377, 0x3391, 0x11d2, {0x9e, 0xe3, 0x00, 0xc0, 0x4f, 0x79, 0x73, 0x96}};
constexpr IID kISpVoiceIid = {
    0x6c44df74, 0x72b9, 0x4992, {0xa1, 0xec, 0xef, 0x99, 0x6e, 0x04, 0x22, 0xd4}};

class SapiVoice final : public SpeechEngine {
 public:
  static std::unique_ptr<SapiVoice> create() {
    std::unique_ptr<SapiVoice> self(new SapiVoice);
    if (!self->apartment_.usable()) return nullptr;
    ISpVoice* voice = nullptr;
    if (FAILED(CoCreateInstance(kSpVoiceClsid, nullptr, CLSCTX_ALL, kISpVoiceIid,
                                reinterpret_cast<void**>(&voice))) ||
        voice == nullptr) {
      return nullptr;
    }
    self->voice_.reset(voice);
    return self;
  }

  // Speaking nothing with the purge flag stops what is being spoken.
  void cancel() override { voice_->Speak(nullptr, SPF_ASYNC | SPF_PURGEBEFORESPEAK, nullptr); }
  void go(const std::u16string& text) override {
    // Our texts are plain text: a "<" in a note is read, never taken as markup.
    // Spoken after what is still being said, while the window works on.
    const std::wstring wide(text.begin(), text.end());
    voice_->Speak(wide.c_str(), SPF_ASYNC | SPF_IS_NOT_XML, nullptr);
  }
  // Waiting here would stop the window (WaitUntilDone runs no messages):
  // whoever must wait asks busy with the windows working.
  void busyWait() override {}
  bool busy() override {
    SPVOICESTATUS status{};
    return SUCCEEDED(voice_->GetStatus(&status, nullptr)) &&
           status.dwRunningState == SPRS_IS_SPEAKING;
  }

 private:
  SapiVoice() = default;
  // Declared first, so it is left last: after the voice is released.
  ComApartment apartment_;
  ComPointer<ISpVoice> voice_;
};

}  // namespace

std::unique_ptr<SpeechEngine> createSapiVoice() {
  return SapiVoice::create();
}

}  // namespace platform::win32
