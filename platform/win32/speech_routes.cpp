// Windows' speech engines and the system's screen-reader flag.
#include <windows.h>

#include "platform/win32/speech_backends.h"

namespace platform {
namespace {

class Win32SpeechRoutes final : public SpeechRoutes {
 public:
  std::unique_ptr<SpeechEngine> screenReaderObject() override { return createScreenReaderEngine(); }
  std::unique_ptr<SpeechEngine> uiAutomation() override { return win32::createUiaNotifications(); }
  std::unique_ptr<SpeechEngine> sapiVoice() override { return win32::createSapiVoice(); }
  // Screen readers set this flag while they run (SPI_GETSCREENREADER).
  bool screenReaderRunning() override {
    BOOL running = FALSE;
    return SystemParametersInfoW(SPI_GETSCREENREADER, 0, &running, 0) != FALSE && running != FALSE;
  }
};

}  // namespace

std::unique_ptr<SpeechRoutes> systemSpeechRoutes() {
  return std::make_unique<Win32SpeechRoutes>();
}

}  // namespace platform
