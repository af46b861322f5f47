// The search through every note file of a holder: one hit per file (its
// first line holding the text), gathered per note kind within fixed
// capacities and ordered daily, yearly, monthly, weekly (Sunday first),
// nth-weekday.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/core/note_files.h"

namespace app::core {

struct SearchHit {
  std::u16string fileName;  // "20010731.txt"
  std::u16string line;      // the first line holding the text
  std::u16string displayName;  // "2001年7月31日", "7月31日", "31日", "火曜日", "第5火曜日"
  Pane kind = Pane::Daily;
};

struct SearchOutcome {
  bool noFiles = false;   // the folder holds no note file
  bool anyFound = false;  // some file held the text (even one of no known shape)
  std::vector<SearchHit> hits;
  size_t leftOut = 0;  // hits beyond the capacities, not listed
};

inline constexpr size_t kMaxHits = 10000;

// `folder` ends in a separator; every note file in it is examined. The text
// matches exactly (letter case included); an empty text matches every
// non-empty line.
SearchOutcome searchNotes(const std::u16string& folder, const std::u16string& text);

// Sorts and joins the hits of one search in list order.
std::vector<SearchHit> orderHits(std::vector<SearchHit> hits);

// The hit for a file name, when the name has one of the note shapes.
struct NoteShape {
  Pane kind;
  std::u16string displayName;
  int weekday = 0;  // weekly notes: the slot, 1 = Sunday
};
std::optional<NoteShape> noteShapeOf(std::u16string_view fileName);

// "1 2001年7月31日\r\n<line>": a line of the results list.
std::u16string hitListLine(size_t number, const SearchHit& hit);

}  // namespace app::core
