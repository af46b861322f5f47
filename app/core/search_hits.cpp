/*
 * Searches the .txt notes of a folder and gives at most one hit per file, with the first line that
 * holds the text. For each file, searchNotes first compares raw bytes through BytePattern, decodes
 * only the files that may match, and then has noteShapeOf derive the kind and display name from
 * the file name. Each kind has a limited number of places, and matches beyond them are only
 * counted. orderHits finally sorts the hits by pane.
 */
#include "app/core/search_hits.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "base/ansi_codec.h"
#include "base/dates.h"
#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"

namespace app::core {

namespace {

// Places per kind, indexed by paneIndex: 366 days of a year with 29 February, 31 days of a month,
// 7 weekdays, and 5 weeks of 7 weekdays.
constexpr std::array<size_t, kPanes.size()> kCapacity = {10000, 366, 31, 7, 35};

// Going through a number drops leading zeros: "07" becomes "7".
std::u16string number(std::u16string_view digits) {
  return base::toText(static_cast<int64_t>(base::leadingNumber(digits)));
}

// Weekly names "sunday" ... "saturday"; any other name ending the same way
// takes the Saturday slot.
int weeklySlot(std::u16string_view name) {
  const int weekday = weeklyNoteWeekday(name);
  return weekday == 0 ? 7 : weekday;
}

// Whether the code page holds the character under more than one byte pair
// (CP932 has Ⅰ as 8754 and FA4A, ≒ as 81E0 and 8790).
bool hasTwoEncodings(char16_t c) {
  // Built once, on the first call, by decoding all 126 x 191 byte pairs and counting how often
  // each character comes out.
  static const std::unordered_set<char16_t> doubled = [] {
    std::unordered_map<char16_t, int> pairs;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
      for (int trail = 0x40; trail <= 0xFE; ++trail) {
        const char bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
        const std::u16string decoded = base::ansiToUtf16(std::string_view(bytes, 2));
        // A pair that decodes to two characters is two single-byte ones, so it does not count as
        // an encoding.
        if (decoded.size() == 1 && decoded[0] != u'\uFFFD') ++pairs[decoded[0]];
      }
    }
    std::unordered_set<char16_t> out;
    for (const auto& [character, count] : pairs) {
      if (count > 1) out.insert(character);
    }
    return out;
  }();
  return c >= 0x80 && doubled.contains(c);
}

// Whether the bytes may hold the text: a quick look before decoding, in the
// code page and in UTF-8 (files with a byte-order mark). A text with a
// character of two encodings is looked for in the decoded text only.
struct BytePattern {
  explicit BytePattern(const std::u16string& text) {
    // A result that starts with the byte-order mark is UTF-8, not the code page. codePage then
    // stays empty, and files without the mark are normally ruled out undecoded.
    if (auto ansi = base::encodeText(text); !ansi.starts_with("\xEF\xBB\xBF")) codePage = ansi;
    utf8 = base::toUtf8(text);
    decodeFirst = std::ranges::any_of(text, hasTwoEncodings);
  }
  // A wrong yes only costs a decoding, since firstLineHolding decides; a wrong no would lose a
  // hit. A wrong yes can come from bytes that match across the border of two characters.
  bool mayHold(std::string_view bytes) const {
    if (utf8.empty()) return true;
    if (bytes.starts_with("\xEF\xBB\xBF")) return bytes.find(utf8) != std::string_view::npos;
    if (decodeFirst) return true;
    return codePage && bytes.find(*codePage) != std::string_view::npos;
  }
  std::optional<std::string> codePage;
  std::string utf8;
  bool decodeFirst = false;
};

std::optional<std::u16string> firstLineHolding(std::string_view bytes, const std::u16string& text) {
  for (auto& line : base::splitLines(base::decodeText(bytes))) {
    // Empty lines are passed over, so an empty search text finds the first line that has content.
    if (!line.empty() && line.find(text) != std::u16string::npos) return std::move(line);
  }
  return std::nullopt;
}

}  // namespace

std::optional<NoteShape> noteShapeOf(std::u16string_view fileName) {
  // Windows file names ignore letter case.
  std::u16string lower = base::asciiLower(fileName);
  if (lower.ends_with(u".txt")) lower.resize(lower.size() - 4);
  const std::u16string_view n = lower;
  if (n.starts_with(u"k")) {
    if (n.size() < 2) return std::nullopt;
    const int weekday = static_cast<int>(base::leadingNumber(n.substr(n.size() - 1)));
    return NoteShape{Pane::NthWeekday, u"第" + number(n.substr(1, 1)) + base::weekdayName(weekday)};
  }
  // Must come before the choice by length: "saturday" and "thursday" have eight letters and would
  // otherwise pass for daily notes. Searching from index 3 requires at least three letters before
  // "day".
  if (n.size() > 3 && n.find(u"day", 3) != std::u16string_view::npos) {
    const int slot = weeklySlot(n);
    return NoteShape{Pane::Weekly, base::weekdayName(slot), slot};
  }
  switch (n.size()) {
    case 8:
      return NoteShape{Pane::Daily, number(n.substr(0, 4)) + u"年" + number(n.substr(4, 2)) +
                                        u"月" + number(n.substr(6, 2)) + u"日"};
    case 4:
      return NoteShape{Pane::Yearly,
                       number(n.substr(0, 2)) + u"月" + number(n.substr(2, 2)) + u"日"};
    case 2:
      return NoteShape{Pane::Monthly, number(n) + u"日"};
    default:
      return std::nullopt;
  }
}

SearchOutcome searchNotes(const std::u16string& folder, const std::u16string& text) {
  SearchOutcome outcome;
  const auto names = base::listFileNames(folder, u".txt");
  // Lets the caller tell a folder without notes from a search without a match.
  if (names.empty()) {
    outcome.noFiles = true;
    return outcome;
  }
  const BytePattern pattern(text);
  std::array<size_t, kPanes.size()> counts{};
  // Indexed by weekday slot 1-7 directly; index 0 is not used.
  std::array<bool, 8> weeklySlotTaken{};
  for (const auto& name : names) {
    // No separator is added, so `folder` has to end with one.
    const auto bytes = base::readBytes(folder + name);
    if (!bytes || !pattern.mayHold(*bytes)) continue;
    auto line = firstLineHolding(*bytes, text);
    if (!line) continue;
    // Set before the name is looked at, so a match in a file of no known shape counts as found
    // although it gives no hit.
    outcome.anyFound = true;
    const auto shape = noteShapeOf(name);
    if (!shape) continue;
    const size_t kind = paneIndex(shape->kind);
    // Several names can share slot 7: after "holiday.txt" has taken it, a match in "saturday.txt"
    // is counted in leftOut.
    const bool slotTaken =
        shape->kind == Pane::Weekly && weeklySlotTaken[static_cast<size_t>(shape->weekday)];
    if (counts[kind] >= kCapacity[kind] || slotTaken || outcome.hits.size() >= kMaxHits) {
      ++outcome.leftOut;
      continue;
    }
    ++counts[kind];
    if (shape->kind == Pane::Weekly) weeklySlotTaken[static_cast<size_t>(shape->weekday)] = true;
    outcome.hits.push_back({name, std::move(*line), shape->displayName, shape->kind});
  }
  outcome.hits = orderHits(std::move(outcome.hits));
  return outcome;
}

std::vector<SearchHit> orderHits(std::vector<SearchHit> hits) {
  // Weekly hits by weekday slot, all others by file name.
  auto key = [](const SearchHit& h) {
    // The shape is used unchecked, which relies on every weekly hit having a file name that
    // noteShapeOf recognises as weekly, as searchNotes ensures.
    const int slot = h.kind == Pane::Weekly ? noteShapeOf(h.fileName)->weekday : 0;
    // The tuple refers to the hit's own file name instead of copying it, so a key must not outlive
    // its hit.
    return std::tuple<size_t, int, const std::u16string&>(paneIndex(h.kind), slot, h.fileName);
  };
  std::stable_sort(hits.begin(), hits.end(),
                   [&](const SearchHit& a, const SearchHit& b) { return key(a) < key(b); });
  return hits;
}

// The number and display name form the first line, the text found the second.
std::u16string hitListLine(size_t number, const SearchHit& hit) {
  return base::toText(static_cast<int64_t>(number)) + u" " + hit.displayName +
         std::u16string(base::kCrLf) + hit.line;
}

}  // namespace app::core
