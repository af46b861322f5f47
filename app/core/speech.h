// Everything the program says goes through Speech::speak. The first text of
// an action (a key press or click of the user) cuts off what an earlier
// action is still saying; the later texts of the same action follow it, so
// that all of them are heard. speak returns when the text has been spoken
// where the route can wait without stopping the windows (the screen
// reader's object); the others speak on while the program works. The route —
// the screen reader's object, UI Automation notifications, a SAPI voice or
// silence — follows the user's setting and can change while the program
// runs.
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
  // written to the speech log when one is asked for. A route of the user's
  // choice that cannot start gives way to 自動, which says so first.
  Speech(std::unique_ptr<platform::SpeechRoutes> routes, platform::SpeechRoute setting,
         UserLibraryLoader loadUserLibrary = platform::loadSpeechUserLibrary);

  bool available() const { return engine_ != nullptr; }  // SpeechAvailable
  // The route speaking now (Silent when none can).
  platform::SpeechRoute route() const { return route_; }
  // The setting the route in use was chosen for.
  platform::SpeechRoute setting() const { return setting_; }
  // Chooses the engine again for `setting`, stopping the old one first.
  // False when that route cannot start: the one before speaks on. Does
  // nothing (true) for a Speech made from one engine.
  [[nodiscard]] bool selectRoute(platform::SpeechRoute setting);

  // A new action of the user begins: what is still being said stops, and
  // the next text cuts off whatever is left.
  void newAction();
  void speak(const std::u16string& text);  // Speak
  void cancel();
  void busyWait();
  bool busy();
  // Reads Busy until it is false, the windows working meanwhile and the
  // processor left alone between readings: where the program must not go on
  // before the text is heard (the timed start before it ends).
  void waitWhileBusy(ui::Host& host);
  // PCTKVRESET of the user library, loaded on first use; failures are silent.
  // Only the screen reader's object has one: other routes skip it.
  void resetVoice();

 private:
  std::unique_ptr<platform::SpeechRoutes> routes_;
  std::unique_ptr<platform::SpeechEngine> engine_;
  platform::SpeechRoute route_ = platform::SpeechRoute::ScreenReaderObject;
  platform::SpeechRoute setting_ = platform::SpeechRoute::Automatic;
  bool actionBegun_ = true;  // the first text of the run supersedes too
  UserLibraryLoader loadUserLibrary_;
  std::unique_ptr<platform::SpeechUserLibrary> userLibrary_;
  bool userLibraryTried_ = false;
};

}  // namespace app::core
