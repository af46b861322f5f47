#include "reading.h"

#include "speech_log_file.h"

namespace e2e {

ULONGLONG readingTimeMs(const std::u16string& text) {
  // About the pace of a screen reader at its usual rate.
  constexpr ULONGLONG kStartMs = 100;
  constexpr ULONGLONG kPerCharacterMs = 20;
  return kStartMs + kPerCharacterMs * text.size();
}

void Reading::startNext(ULONGLONG now) {
  current_.reset();
  if (waiting_.empty()) return;
  current_ = Text{waiting_.front(), now + readingTimeMs(waiting_.front())};
  waiting_.pop_front();
}

void Reading::catchUp(ULONGLONG now) {
  while (current_ && current_->ends <= now) {
    logSpeechCall("Heard", current_->text);
    startNext(current_->ends);
  }
  if (!current_) startNext(now);
}

void Reading::queue(const std::u16string& text, ULONGLONG now) {
  catchUp(now);
  waiting_.push_back(text);
  if (!current_) startNext(now);
}

void Reading::stop() {
  if (current_) logSpeechCall("Cut", current_->text);
  for (const std::u16string& text : waiting_) logSpeechCall("Cut", text);
  current_.reset();
  waiting_.clear();
}

void Reading::finish() {
  if (current_) logSpeechCall("Heard", current_->text);
  for (const std::u16string& text : waiting_) logSpeechCall("Heard", text);
  current_.reset();
  waiting_.clear();
}

}  // namespace e2e
