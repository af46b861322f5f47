#include "app/core/speech.h"

namespace app::core {

Speech::Speech(std::unique_ptr<platform::SpeechEngine> engine, UserLibraryLoader loadUserLibrary)
    : engine_(std::move(engine)), loadUserLibrary_(std::move(loadUserLibrary)) {}

Speech::Speech(std::unique_ptr<platform::SpeechRoutes> routes, platform::SpeechRoute setting,
               UserLibraryLoader loadUserLibrary)
    : routes_(std::move(routes)), loadUserLibrary_(std::move(loadUserLibrary)) {
  selectRoute(setting);
}

void Speech::selectRoute(platform::SpeechRoute setting) {
  if (!routes_) return;
  if (engine_) engine_->cancel();
  engine_.reset();  // one voice at a time: the old one goes before the new one comes
  platform::ChosenSpeech chosen = platform::chooseSpeechEngine(setting, *routes_);
  route_ = chosen.route;
  engine_ = platform::withSpeechLog(std::move(chosen.engine));
}

void Speech::speak(const std::u16string& text) {
  if (!engine_) return;
  engine_->cancel();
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
