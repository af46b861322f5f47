// How a reader gets through the texts it is handed, as a screen reader or a
// voice does: one at a time, each taking a time to read (longer texts
// longer), the next starting when one ends. A text read to its end is logged
// "Heard: <text>", one stopped or dropped before its end "Cut: <text>".
// Time is the caller's (milliseconds of GetTickCount64); not thread-safe.
#pragma once

#include <windows.h>

#include <deque>
#include <optional>
#include <string>

namespace e2e {

// How long the reader takes for `text` (E2E_READING_START_MS, when set,
// is the time of an empty text).
ULONGLONG readingTimeMs(const std::u16string& text);

class Reading {
 public:
  // Texts whose time has come are logged heard, the next one starting.
  void catchUp(ULONGLONG now);
  // Read after those waiting.
  void queue(const std::u16string& text, ULONGLONG now);
  // The text being read and those waiting are cut off.
  void stop();
  // What is left is read to its end (a reader that goes on by itself).
  void finish();
  bool busy() const { return current_.has_value(); }
  // The text being read now, and when it ends.
  const std::u16string* current() const { return current_ ? &current_->text : nullptr; }
  ULONGLONG endsAt() const { return current_ ? current_->ends : 0; }

 private:
  struct Text {
    std::u16string text;
    ULONGLONG ends;
  };
  void startNext(ULONGLONG now);
  std::optional<Text> current_;
  std::deque<std::u16string> waiting_;
};

}  // namespace e2e
