// Which engine speaks, from the user's setting and what this system offers.
#include "platform/speech_engine.h"

namespace platform {
namespace {

ChosenSpeech chosen(std::unique_ptr<SpeechEngine> engine, SpeechRoute route) {
  if (!engine) return {};
  return {std::move(engine), route};
}

// Without the screen reader's object: the screen reader's own way when one
// runs, a voice of our own when none does; the other one when the first is
// missing, so the program still speaks somehow.
ChosenSpeech withoutScreenReaderObject(SpeechRoutes& routes) {
  const bool screenReader = routes.screenReaderRunning();
  const SpeechRoute first = screenReader ? SpeechRoute::UiAutomation : SpeechRoute::Sapi;
  const SpeechRoute second = screenReader ? SpeechRoute::Sapi : SpeechRoute::UiAutomation;
  for (const SpeechRoute route : {first, second}) {
    auto engine = route == SpeechRoute::UiAutomation ? routes.uiAutomation() : routes.sapiVoice();
    if (engine) return {std::move(engine), route};
  }
  return {};
}

}  // namespace

ChosenSpeech chooseSpeechEngine(SpeechRoute setting, SpeechRoutes& routes) {
  switch (setting) {
    case SpeechRoute::Automatic:
      if (auto object = routes.screenReaderObject()) {
        return {std::move(object), SpeechRoute::ScreenReaderObject};
      }
      return withoutScreenReaderObject(routes);
    case SpeechRoute::ScreenReaderObject:
      return chosen(routes.screenReaderObject(), setting);
    case SpeechRoute::UiAutomation:
      return chosen(routes.uiAutomation(), setting);
    case SpeechRoute::Sapi:
      return chosen(routes.sapiVoice(), setting);
    case SpeechRoute::Silent:
      break;
  }
  return {};
}

}  // namespace platform
