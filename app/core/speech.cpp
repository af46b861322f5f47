#include "app/core/speech.h"

namespace app::core {

Speech::Speech(std::unique_ptr<platform::SpeechEngine> engine,
               std::function<std::unique_ptr<platform::SpeechUserLibrary>()> loadUserLibrary)
    : engine_(std::move(engine)), loadUserLibrary_(std::move(loadUserLibrary)) {}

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

bool Speech::busy() { return engine_ && engine_->busy(); }

void Speech::waitWhileBusy(ui::Host& host) {
  host.waitUntil([this] { return !busy(); });
}

void Speech::resetVoice() {
  if (!userLibraryTried_ && loadUserLibrary_) {
    userLibraryTried_ = true;
    userLibrary_ = loadUserLibrary_();
  }
  if (userLibrary_) userLibrary_->resetVoice();
}

}  // namespace app::core
