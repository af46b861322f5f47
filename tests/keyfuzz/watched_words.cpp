/*
 * Makes the watched words and tracks whether each can still be found. WordPlaces gathers texts
 * from windows and files, and WatchedWords compares its list with such collections. A word leaves
 * the list either as reported missing or as released by the user's own deletion.
 */
#include "tests/keyfuzz/watched_words.h"

#include <algorithm>

#include "base/files.h"
#include "ui/control.h"

namespace keyfuzz {

namespace {

// Needs n of 0 or more. Digits come out last first and go in at the front, so 12 becomes 一二; the
// do loop lets 0 still give 〇.
std::u16string numberInKanji(int n) {
  static constexpr char16_t kDigits[] = u"〇一二三四五六七八九";
  std::u16string out;
  do {
    out.insert(out.begin(), kDigits[n % 10]);
    n /= 10;
  } while (n > 0);
  return out;
}

}  // namespace

// The closing mark keeps word 1 from being found within word 12.
std::u16string noteWord(int n) {
  return u"源" + numberInKanji(n) + u"了";
}

std::u16string typedWord(int n) {
  return u"印" + numberInKanji(n) + u"了";
}

void WordPlaces::addControlsOf(const ui::Form& form) {
  for (const ui::Control* control : form.controls()) {
    texts_.push_back(control->text());
    if (const auto* list = dynamic_cast<const ui::ListBox*>(control)) {
      for (const auto& item : list->items()) texts_.push_back(item);
    }
  }
}

void WordPlaces::addFiles(const FolderSnapshot& files) {
  for (const auto& [path, bytes] : files) texts_.push_back(base::decodeText(bytes));
}

bool WordPlaces::holds(const std::u16string& word) const {
  return std::ranges::any_of(
      texts_, [&](const std::u16string& text) { return text.find(word) != std::u16string::npos; });
}

std::vector<std::u16string> WatchedWords::dropMissing(const WordPlaces& places) {
  std::vector<std::u16string> missing;
  // Erasing while collecting means a lost word is reported once, not again after every later step.
  std::erase_if(words_, [&](const std::u16string& word) {
    if (places.holds(word)) return false;
    missing.push_back(word);
    return true;
  });
  return missing;
}

// A word absent from before stays watched, even if after lacks it too.
void WatchedWords::release(const WordPlaces& before, const WordPlaces& after) {
  std::erase_if(words_, [&](const std::u16string& word) {
    return before.holds(word) && !after.holds(word);
  });
}

bool WatchedWords::inside(const std::u16string& text, size_t position) const {
  return std::ranges::any_of(words_, [&](const std::u16string& word) {
    for (size_t at = text.find(word); at != std::u16string::npos; at = text.find(word, at + 1)) {
      // Both ends are exclusive: for a three-character word at 5, positions 6 and 7 are inside,
      // while typing at 5 or 8 leaves it whole.
      if (at < position && position < at + word.size()) return true;
    }
    return false;
  });
}

}  // namespace keyfuzz
