// Speech that says nothing, for benchmarks of windows that speak.
#pragma once

#include <memory>
#include <string>

#include "app/core/speech.h"
#include "platform/speech_engine.h"

namespace bench {

class QuietEngine final : public platform::SpeechEngine {
 public:
  void cancel() override {}
  void go(const std::u16string&) override {}
  void busyWait() override {}
  bool busy() override { return false; }
};

// A speech object with the quiet engine and no user library.
inline app::core::Speech quietSpeech() {
  return app::core::Speech(std::make_unique<QuietEngine>(),
                     [] { return std::unique_ptr<platform::SpeechUserLibrary>(); });
}

}  // namespace bench
