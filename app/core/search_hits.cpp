#include "app/core/search_hits.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "base/dates.h"
#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"

namespace app::core {

namespace {

constexpr std::array<size_t, kPanes.size()> kCapacity = {10000, 366, 31, 7, 35};

std::u16string number(std::u16string_view digits) {
  return base::toText(static_cast<int64_t>(base::leadingNumber(digits)));
}

// Weekly names "sunday" ... "friday"; any other name ending the same way
// takes the Saturday slot.
int weeklySlot(std::u16string_view name) {
  static constexpr std::u16string_view kNames[] = {u"sunday",    u"monday",   u"tuesday",
                                                   u"wednesday", u"thursday", u"friday"};
  const std::u16string lower = base::asciiLower(name);
  for (int i = 0; i < 6; ++i) {
    if (lower == kNames[i]) return i + 1;
  }
  return 7;
}

// Whether the bytes may hold the text: a quick look before decoding, in the
// code page and in UTF-8 (files with a byte-order mark).
struct BytePattern {
  explicit BytePattern(const std::u16string& text) {
    if (auto ansi = base::encodeText(text); !ansi.starts_with("\xEF\xBB\xBF")) codePage = ansi;
    utf8 = base::toUtf8(text);
  }
  bool mayHold(std::string_view bytes) const {
    if (utf8.empty()) return true;
    if (bytes.starts_with("\xEF\xBB\xBF")) return bytes.find(utf8) != std::string_view::npos;
    return codePage && bytes.find(*codePage) != std::string_view::npos;
  }
  std::optional<std::string> codePage;
  std::string utf8;
};

std::optional<std::u16string> firstLineHolding(std::string_view bytes, const std::u16string& text) {
  for (auto& line : base::splitLines(base::decodeText(bytes))) {
    if (!line.empty() && line.find(text) != std::u16string::npos) return std::move(line);
  }
  return std::nullopt;
}

}  // namespace

std::optional<NoteShape> noteShapeOf(std::u16string_view fileName) {
  std::u16string_view n = fileName;
  if (base::asciiLower(n).ends_with(u".txt")) n.remove_suffix(4);
  if (n.starts_with(u"k")) {
    if (n.size() < 2) return std::nullopt;
    const int weekday = static_cast<int>(base::leadingNumber(n.substr(n.size() - 1)));
    return NoteShape{Pane::NthWeekday, u"第" + number(n.substr(1, 1)) + base::weekdayName(weekday)};
  }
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
  const auto names = base::listFileNames(folder, u".txt", kMaxFilesExamined);
  if (names.empty()) {
    outcome.noFiles = true;
    return outcome;
  }
  const BytePattern pattern(text);
  std::array<size_t, kPanes.size()> counts{};
  std::array<bool, 8> weeklySlotTaken{};
  for (const auto& name : names) {
    const auto bytes = base::readBytes(folder + name);
    if (!bytes || !pattern.mayHold(*bytes)) continue;
    auto line = firstLineHolding(*bytes, text);
    if (!line) continue;
    outcome.anyFound = true;
    const auto shape = noteShapeOf(name);
    if (!shape) continue;
    const size_t kind = paneIndex(shape->kind);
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
    const int slot = h.kind == Pane::Weekly ? noteShapeOf(h.fileName)->weekday : 0;
    return std::tuple<size_t, int, const std::u16string&>(paneIndex(h.kind), slot, h.fileName);
  };
  std::stable_sort(hits.begin(), hits.end(),
                   [&](const SearchHit& a, const SearchHit& b) { return key(a) < key(b); });
  return hits;
}

std::u16string hitListLine(size_t number, const SearchHit& hit) {
  return base::toText(static_cast<int64_t>(number)) + u" " + hit.displayName +
         std::u16string(base::kCrLf) + hit.line;
}

}  // namespace app::core
