#include "reading.h"

#include <cwchar>

#include "speech_log_file.h"

namespace e2e {

ULONGLONG readingTimeMs(const std::u16string& text) {
  // Slower than a screen reader at its usual rate, so that what the program
  // does within one action (a window closing, the focus moving on) falls
  // within the reading of a text; a case may slow it down further with
  // E2E_READING_START_MS.
  ULONGLONG startMs = 1000;
  wchar_t value[16];
  const DWORD length = GetEnvironmentVariableW(L"E2E_READING_START_MS", value, 16);
  if (length > 0 && length < 16) startMs = wcstoull(value, nullptr, 10);
  constexpr ULONGLONG kPerCharacterMs = 40;
  return startMs + kPerCharacterMs * text.size();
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
