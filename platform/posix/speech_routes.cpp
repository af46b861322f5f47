// Linux speaks through speech-dispatcher, which stands in for the screen
// reader's object; UI Automation and SAPI are Windows' own.
#include "platform/speech_engine.h"

namespace platform {
namespace {

class PosixSpeechRoutes final : public SpeechRoutes {
 public:
  std::unique_ptr<SpeechEngine> screenReaderObject() override { return createScreenReaderEngine(); }
  std::unique_ptr<SpeechEngine> uiAutomation() override { return nullptr; }
  std::unique_ptr<SpeechEngine> sapiVoice() override { return nullptr; }
  bool screenReaderRunning() override { return false; }
};

}  // namespace

std::unique_ptr<SpeechRoutes> systemSpeechRoutes() {
  return std::make_unique<PosixSpeechRoutes>();
}

}  // namespace platform
