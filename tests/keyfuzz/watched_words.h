// The words a key session watches: each note of the book holds one, and every
// word the session types into a text box that holds the user's text is
// another. Words are kanji between two marks, so that no text conversion of
// the edit menu (width, kana, letter case) changes them and no word is part
// of another.
#pragma once

#include <string>
#include <vector>

#include "tests/keyfuzz/book_folder.h"
#include "ui/form.h"

namespace keyfuzz {

// The word of the n-th note of the book and the n-th typed word.
std::u16string noteWord(int n);
std::u16string typedWord(int n);

// Where a word may still be found: the texts and list lines of the open
// windows and the text of every file of the program's folder.
class WordPlaces {
 public:
  void addControlsOf(const ui::Form& form);
  void addFiles(const FolderSnapshot& files);
  void add(std::u16string text) { texts_.push_back(std::move(text)); }
  bool holds(const std::u16string& word) const;

 private:
  std::vector<std::u16string> texts_;
};

// The watched words that are still somewhere.
class WatchedWords {
 public:
  void watch(std::u16string word) { words_.push_back(std::move(word)); }
  // The watched words `places` no longer holds; they are no longer watched.
  std::vector<std::u16string> dropMissing(const WordPlaces& places);
  // Stops watching the words `before` held and `after` no longer does: the
  // user threw them out of the windows, and a copy left in a file may go.
  void release(const WordPlaces& before, const WordPlaces& after);
  size_t count() const { return words_.size(); }
  // True when `position` lies inside a watched word of `text`: what is typed
  // there splits the word, as the user meant.
  bool inside(const std::u16string& text, size_t position) const;

 private:
  std::vector<std::u16string> words_;
};

}  // namespace keyfuzz
