// Everything the program says goes through Speech::speak: it cuts off any
// announcement in progress, speaks the text and returns when it has been
// spoken (where the route can wait). The route — the screen reader's object,
// UI Automation notifications, a SAPI voice or silence — follows the user's
// setting and can change while the program runs.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/speech_engine.h"
#include "ui/host.h"

namespace app::core {

class Speech {
 public:
  using UserLibraryLoader = std::function<std::unique_ptr<platform::SpeechUserLibrary>()>;

  // One engine, taken as the screen reader's object. `engine` may be null
  // (no speech object): every call then does nothing.
  explicit Speech(std::unique_ptr<platform::SpeechEngine> engine,
                  UserLibraryLoader loadUserLibrary = platform::loadSpeechUserLibrary);
  // The engine `setting` chooses among the system's `routes`, every call also
  // written to the speech log when one is asked for.
  Speech(std::unique_ptr<platform::SpeechRoutes> routes, platform::SpeechRoute setting,
         UserLibraryLoader loadUserLibrary = platform::loadSpeechUserLibrary);

  bool available() const { return engine_ != nullptr; }  // SpeechAvailable
  // The route speaking now (Silent when none can).
  platform::SpeechRoute route() const { return route_; }
  // Chooses the engine again for `setting`, stopping the old one first.
  // Does nothing for a Speech made from one engine.
  void selectRoute(platform::SpeechRoute setting);

  void speak(const std::u16string& text);  // Speak
  void cancel();
  void busyWait();
  bool busy();
  // Reads Busy until it is false, the windows working meanwhile and the
  // processor left alone between readings.
  void waitWhileBusy(ui::Host& host);
  // PCTKVRESET of the user library, loaded on first use; failures are silent.
  // Only the screen reader's object has one: other routes skip it.
  void resetVoice();

 private:
  std::unique_ptr<platform::SpeechRoutes> routes_;
  std::unique_ptr<platform::SpeechEngine> engine_;
  platform::SpeechRoute route_ = platform::SpeechRoute::ScreenReaderObject;
  UserLibraryLoader loadUserLibrary_;
  std::unique_ptr<platform::SpeechUserLibrary> userLibrary_;
  bool userLibraryTried_ = false;
};

}  // namespace app::core
