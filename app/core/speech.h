// Everything the program says goes through Speech::speak: it cuts off any
// announcement in progress, speaks the text and returns when it has been
// spoken. Without the speech object the program runs silently.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/speech_engine.h"
#include "ui/host.h"

namespace app::core {

class Speech {
 public:
  // `engine` may be null (no speech object): every call then does nothing.
  explicit Speech(std::unique_ptr<platform::SpeechEngine> engine,
                  std::function<std::unique_ptr<platform::SpeechUserLibrary>()> loadUserLibrary =
                      platform::loadSpeechUserLibrary);

  bool available() const { return engine_ != nullptr; }  // SpeechAvailable

  void speak(const std::u16string& text);  // Speak
  void cancel();
  void busyWait();
  bool busy();
  // Reads Busy until it is false, the windows working meanwhile and the
  // processor left alone between readings.
  void waitWhileBusy(ui::Host& host);
  // PCTKVRESET of the user library, loaded on first use; failures are silent.
  void resetVoice();

 private:
  std::unique_ptr<platform::SpeechEngine> engine_;
  std::function<std::unique_ptr<platform::SpeechUserLibrary>()> loadUserLibrary_;
  std::unique_ptr<platform::SpeechUserLibrary> userLibrary_;
  bool userLibraryTried_ = false;
};

}  // namespace app::core
