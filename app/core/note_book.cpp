/*
 * Holds the five note texts of one date and keeps them in step with their files. Loading fills
 * only panes that are empty and unmarked, edit() marks a pane, and both ways of saving handle
 * marked panes only, comparing file stamps to notice writes from elsewhere. Paths follow the
 * current date and folder while the texts stay, so save and clear before switching either one;
 * otherwise old text would go to the new file.
 */
#include "app/core/note_book.h"

#include <algorithm>

#include "base/files.h"
#include "base/text.h"

namespace app::core {

std::u16string NoteBook::filePath(Pane pane, const base::Date& date) const {
  return folder_ + noteFileName(pane, date);
}

void NoteBook::edit(Pane pane, std::u16string text) {
  std::u16string& held = texts_[paneIndex(pane)];
  // Only the text held now is compared: typing a letter and deleting it again leaves the pane
  // marked.
  if (text == held) return;
  held = std::move(text);
  changed_[paneIndex(pane)] = true;
}

bool NoteBook::anyChanged() const {
  return std::ranges::any_of(changed_, [](bool c) { return c; });
}

void NoteBook::clear() {
  for (auto& text : texts_) text.clear();
  changed_.fill(false);
  unreadable_.fill(false);
  loadedFiles_.fill(std::nullopt);
}

void NoteBook::clear(Pane pane) {
  texts_[paneIndex(pane)].clear();
  changed_[paneIndex(pane)] = false;
  unreadable_[paneIndex(pane)] = false;
  loadedFiles_[paneIndex(pane)].reset();
}

void NoteBook::rememberFile(Pane pane) {
  const std::u16string path = filePath(pane);
  loadedFiles_[paneIndex(pane)] = LoadedFile{path, base::fileStamp(path)};
}

bool NoteBook::changedOnDisk(Pane pane) const {
  const auto& loaded = loadedFiles_[paneIndex(pane)];
  // A record made for another date or holder says nothing about the present file.
  if (!loaded || loaded->path != filePath(pane)) return false;
  // A file removed elsewhere is not overwritten by writing it again.
  const auto now = base::fileStamp(loaded->path);
  // A file that was missing at loading and exists now also counts as changed, because its
  // remembered stamp is empty.
  return now && now != loaded->stamp;
}

bool NoteBook::load(Pane pane) {
  const size_t i = paneIndex(pane);
  if (!texts_[i].empty() || changed_[i]) return false;
  // Noted before the read: a write in between shows as a change.
  rememberFile(pane);
  const std::u16string path = filePath(pane);
  const auto text = readNoteText(path);
  texts_[i] = text.value_or(u"");
  // Tells a missing file, which is simply an empty note, from one that exists but gave no text.
  unreadable_[i] = !text && base::fileExists(path);
  changed_[i] = false;
  return true;
}

void NoteBook::loadAll() {
  for (Pane pane : kPanes) load(pane);
}

void NoteBook::reloadUnchanged() {
  for (Pane pane : kPanes) {
    if (changed(pane)) continue;
    // load() refuses a pane that holds text, so it is emptied first.
    texts_[paneIndex(pane)].clear();
    load(pane);
  }
}

bool NoteBook::hasNoteOn(const base::Date& date) const {
  return std::ranges::any_of(kPanes,
                             [&](Pane p) { return base::fileHoldsText(filePath(p, date)); });
}

bool NoteBook::write(Pane pane) {
  // The final line end goes into the file only; the held text stays as typed.
  if (!base::writeText(filePath(pane), base::withFinalLineEnd(text(pane)))) return false;
  changed_[paneIndex(pane)] = false;
  // Takes the new stamp, or the next save would see this write as someone else's.
  rememberFile(pane);
  return true;
}

NoteBook::SaveResult NoteBook::saveChanged(
    const std::function<bool(Pane)>& mayOverwrite,
    const std::function<bool(Pane)>& mayOverwriteChangedFile) {
  SaveResult result;
  auto failed = [&](const std::u16string& path) {
    if (result.failedPath.empty()) result.failedPath = path;
  };
  for (Pane pane : kPanes) {
    if (!changed(pane)) continue;
    const std::u16string path = filePath(pane);
    if (unreadable(pane)) {
      failed(path);
      continue;
    }
    const bool changedElsewhere = changedOnDisk(pane);
    if (changedElsewhere && !mayOverwriteChangedFile(pane)) continue;
    if (base::fileExists(path)) {
      if (text(pane).empty()) {
        if (base::removeFile(path)) {
          changed_[paneIndex(pane)] = false;
          // Records the file as missing. A deletion is not listed in result.saved.
          rememberFile(pane);
        } else {
          failed(path);
        }
        continue;
      }
      // A yes to the changed-file question covers this one too, so the user is asked once.
      if (!changedElsewhere && !mayOverwrite(pane)) continue;
    }
    if (write(pane)) {
      result.saved.push_back(pane);
    } else {
      failed(path);
    }
  }
  return result;
}

bool NoteBook::saveChangedQuietly() {
  bool allWritten = true;
  for (Pane pane : kPanes) {
    // A skipped pane is no failure: the result can be true while panes are still marked.
    if (!changed(pane) || changedOnDisk(pane)) continue;
    if (unreadable(pane) || !write(pane)) allWritten = false;
  }
  return allWritten;
}

}  // namespace app::core
