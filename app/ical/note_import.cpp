/*
 * Adds calendar occurrences to daily note files in two steps. planImport drops occurrences that
 * are already remembered and groups the rest by note file, without writing anything. applyImport
 * then appends the planned lines and records their keys, reading the remembered file again so that
 * its old entries are kept. Both steps must be given the same folder.
 */
#include "app/ical/note_import.h"

#include <set>

#include "base/files.h"
#include "base/text.h"

namespace app::ical {

namespace {

std::u16string clock(int minute) {
  return base::toText(minute / 60, 2) + u":" + base::toText(minute % 60, 2);
}

// Text on one line: line ends become spaces.
std::u16string oneLine(std::u16string_view text) {
  std::u16string line;
  for (const auto& part : base::splitLines(text)) {
    if (!line.empty()) line += u' ';
    line += part;
  }
  return line;
}

// The key is stored as one line of the remembered file, so line ends in the UID have to go. With
// the date in it, each day of a recurring event counts separately.
std::u16string eventKey(const Occurrence& o) {
  return base::formatCompact(o.date) + u" " + oneLine(o.uid);
}

std::u16string rememberedPath(const std::u16string& folder) {
  return folder + std::u16string(kImportedEventsFile);
}

}  // namespace

std::u16string occurrenceLines(const Occurrence& o) {
  std::u16string head =
      o.allDay ? std::u16string(u"終日") : clock(o.startMinute) + u"–" + clock(o.endMinute);
  const std::u16string summary = oneLine(o.summary);
  if (!summary.empty()) head += u" " + summary;
  std::u16string text = head + std::u16string(base::kCrLf);
  const std::u16string location = oneLine(o.location);
  if (!location.empty()) text += location + std::u16string(base::kCrLf);
  auto description = base::splitLines(o.description);
  while (!description.empty() && base::trim(description.back()).empty()) description.pop_back();
  for (const auto& line : description) text += line + std::u16string(base::kCrLf);
  return text;
}

ImportPlan planImport(const std::vector<Occurrence>& occurrences, const std::u16string& folder) {
  ImportPlan plan;
  std::set<std::u16string> known;
  const std::u16string remembered = rememberedPath(folder);
  // A missing file means nothing has been imported yet. One that exists but can't be read stops
  // the plan, as taking it for empty would add old events again.
  if (base::fileExists(remembered)) {
    const auto lines = base::readLines(remembered);
    if (!lines) {
      plan.rememberedUnreadable = true;
      return plan;
    }
    known.insert(lines->begin(), lines->end());
  }
  for (const Occurrence& o : occurrences) {
    const std::u16string key = eventKey(o);
    // Catches events from earlier imports as well as repeats within this one.
    if (!known.insert(key).second) continue;
    const std::u16string fileName = base::formatCompact(o.date) + u".txt";
    // Only the last note is compared, so occurrences sorted by date give one entry per file. A
    // date that came back later would get a second entry, which applyImport would append after the
    // first.
    if (plan.notes.empty() || plan.notes.back().fileName != fileName) {
      plan.notes.push_back({fileName, {}, {}});
    }
    plan.notes.back().lines += occurrenceLines(o);
    plan.notes.back().keys.push_back(key);
    ++plan.events;
  }
  return plan;
}

ImportOutcome applyImport(const ImportPlan& plan, const std::u16string& folder) {
  ImportOutcome outcome;
  const std::u16string remembered = rememberedPath(folder);
  std::vector<std::u16string> keys;
  if (base::fileExists(remembered)) {
    const auto lines = base::readLines(remembered);
    if (!lines) {
      outcome.failedPath = remembered;
      return outcome;
    }
    keys = *lines;
  }
  const size_t knownBefore = keys.size();
  for (const NoteAddition& note : plan.notes) {
    const std::u16string path = folder + note.fileName;
    std::u16string text;
    if (base::fileExists(path)) {
      const auto bytes = base::readBytes(path);
      if (!bytes) {
        outcome.failedPath = path;
        break;
      }
      text = base::decodeText(*bytes);
      // Without this, the first new line would run on from an unfinished last line.
      if (!text.empty() && text.back() != u'\n' && text.back() != u'\r') text += base::kCrLf;
    }
    if (!base::writeText(path, text + note.lines)) {
      outcome.failedPath = path;
      // Leaves the loop rather than the function, so that the notes already written are still
      // remembered below.
      break;
    }
    // Keys are taken over only after their note was written; those of a failed note stay open for
    // the next import.
    keys.insert(keys.end(), note.keys.begin(), note.keys.end());
    outcome.added += note.keys.size();
  }
  // A failure here adds an event a second time at the next import; losing
  // the note's lines would be worse, so the notes are written first.
  if (keys.size() > knownBefore && !base::writeLines(remembered, keys) &&
      outcome.failedPath.empty()) {
    // The keys are written even if a note failed, but the path reported stays that of the first
    // failure.
    outcome.failedPath = remembered;
  }
  return outcome;
}

}  // namespace app::ical
