// Speech as the program sees it: an engine that cancels, speaks, waits and
// tells whether it is busy, and the screen reader's user library. Engines on
// Windows: the screen reader's speech object ("VbPCTK.Voice", late-bound COM,
// with PCTKUSR.DLL), UI Automation notifications and a SAPI 5 voice; on
// Linux speech-dispatcher; everywhere a file log for tests.
#pragma once

#include <memory>
#include <string>

namespace platform {

// go speaks a text after whatever is still being said; cancel stops what is
// being said, and the next text supersedes it; busyWait returns when the text
// has been spoken where the engine can wait with the windows working (the
// screen reader's object), at once otherwise; busy tells whether it speaks.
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

// The ways the program can speak. Automatic picks one at start (see
// chooseSpeechEngine); the others are the user's explicit choice.
enum class SpeechRoute { Automatic, ScreenReaderObject, UiAutomation, Sapi, Silent };

// The engines one system offers, each created on request (nullptr where it
// is missing), and whether a screen reader says it is running.
class SpeechRoutes {
 public:
  virtual ~SpeechRoutes() = default;
  virtual std::unique_ptr<SpeechEngine> screenReaderObject() = 0;
  virtual std::unique_ptr<SpeechEngine> uiAutomation() = 0;
  virtual std::unique_ptr<SpeechEngine> sapiVoice() = 0;
  virtual bool screenReaderRunning() = 0;
};

// This system's engines.
std::unique_ptr<SpeechRoutes> systemSpeechRoutes();

// The engine the setting asks for and the route it took; engine is nullptr
// (route Silent) when nothing can speak. Automatic: the screen reader's
// object when it can be created; else UI Automation while a screen reader
// runs, a SAPI voice while none does, each falling back to the other.
// An explicit route is that route or nothing.
struct ChosenSpeech {
  std::unique_ptr<SpeechEngine> engine;
  SpeechRoute route = SpeechRoute::Silent;
};
ChosenSpeech chooseSpeechEngine(SpeechRoute setting, SpeechRoutes& routes);

// `route` (may be nullptr) with every call also appended to the file
// DAYLEAF_SPEECH_LOG names; `route` itself when the variable is not set.
std::unique_ptr<SpeechEngine> withSpeechLog(std::unique_ptr<SpeechEngine> route);

// The user library, loaded when this is called (on first use); its calls
// are also logged when DAYLEAF_SPEECH_LOG names a file.
std::unique_ptr<SpeechUserLibrary> loadSpeechUserLibrary();

// The backend's own speech object and user library (no log file).
std::unique_ptr<SpeechEngine> createScreenReaderEngine();
std::unique_ptr<SpeechUserLibrary> loadScreenReaderLibrary();

}  // namespace platform
