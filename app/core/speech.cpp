#include "app/core/speech.h"

#include "app/core/speech_setting.h"

namespace app::core {

Speech::Speech(std::unique_ptr<platform::SpeechEngine> engine, UserLibraryLoader loadUserLibrary)
    : engine_(std::move(engine)), loadUserLibrary_(std::move(loadUserLibrary)) {}

Speech::Speech(std::unique_ptr<platform::SpeechRoutes> routes, platform::SpeechRoute setting,
               UserLibraryLoader loadUserLibrary)
    : routes_(std::move(routes)), loadUserLibrary_(std::move(loadUserLibrary)) {
  // Silent now would be silent at every start: the program speaks 自動 (the
  // route in use before any choice) and tells why it does not speak the
  // chosen way.
  if (selectRoute(setting)) return;
  speak(std::u16string(speechRouteLabel(setting)) +
        u"はこのコンピュータでは使えないため、自動で読み上げます");
}

bool Speech::selectRoute(platform::SpeechRoute setting) {
  if (!routes_) return true;
  if (engine_) engine_->cancel();
  engine_.reset();  // one voice at a time: the old one goes before the new one comes
  platform::ChosenSpeech chosen = platform::chooseSpeechEngine(setting, *routes_);
  const bool started = chosen.engine || setting == platform::SpeechRoute::Silent;
  if (started) {
    setting_ = setting;
  } else if (setting_ != setting) {
    chosen = platform::chooseSpeechEngine(setting_, *routes_);  // the route in use before
  }
  route_ = chosen.route;
  engine_ = platform::withSpeechLog(std::move(chosen.engine));
  return started;
}

void Speech::newAction() {
  actionBegun_ = true;
  // A voice that reads on by itself is stopped at once, as a screen reader
  // stops at a key press.
  if (engine_ && engine_->busy()) engine_->cancel();
}

void Speech::speak(const std::u16string& text) {
  if (!engine_) return;
  if (actionBegun_) engine_->cancel();
  actionBegun_ = false;
  engine_->go(text);
  engine_->busyWait();
}

void Speech::cancel() {
  if (engine_) engine_->cancel();
}

void Speech::busyWait() {
  if (engine_) engine_->busyWait();
}

bool Speech::busy() {
  return engine_ && engine_->busy();
}

void Speech::waitWhileBusy(ui::Host& host) {
  host.waitUntil([this] { return !busy(); });
}

void Speech::resetVoice() {
  if (route_ != platform::SpeechRoute::ScreenReaderObject) return;
  if (!userLibraryTried_ && loadUserLibrary_) {
    userLibraryTried_ = true;
    userLibrary_ = loadUserLibrary_();
  }
  if (userLibrary_) userLibrary_->resetVoice();
}

}  // namespace app::core
