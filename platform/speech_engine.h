// The screen reader's speech object and its user library, as the program
// sees them. Implementations: late-bound COM on Windows ("VbPCTK.Voice" and
// PCTKUSR.DLL), speech-dispatcher on Linux, and a file log for tests.
#pragma once

#include <memory>
#include <string>

namespace platform {

class SpeechEngine {
 public:
  virtual ~SpeechEngine() = default;
  virtual void cancel() = 0;
  virtual void go(const std::u16string& text) = 0;
  virtual void busyWait() = 0;
  virtual bool busy() = 0;
};

class SpeechUserLibrary {
 public:
  virtual ~SpeechUserLibrary() = default;
  // Puts the screen reader's voice output back in its normal state; a failure
  // is not reported.
  virtual void resetVoice() = 0;
};

// The speech object by its identifier, or nothing when it cannot be created.
// When DAYLEAF_SPEECH_LOG names a file, every call is also appended to it.
std::unique_ptr<SpeechEngine> createSpeechEngine();

// The user library, loaded when this is called (on first use).
std::unique_ptr<SpeechUserLibrary> loadSpeechUserLibrary();

// The backend's own speech object and user library (no log file).
std::unique_ptr<SpeechEngine> createScreenReaderEngine();
std::unique_ptr<SpeechUserLibrary> loadScreenReaderLibrary();

}  // namespace platform
