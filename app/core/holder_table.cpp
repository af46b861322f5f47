/*
 * Keeps three things in step: the list in memory, holder.dat and the folders on disk. Create,
 * rename and remove each build a changed copy of the list, write that copy to the file and take it
 * over only when the write succeeded. Create and rename touch the folder first and undo it when
 * the write fails; remove writes first, because deleted notes could not be brought back.
 */
#include "app/core/holder_table.h"

#include <algorithm>

#include "base/file_names.h"
#include "base/files.h"
#include "base/text.h"

namespace app::core {

namespace {

// Folder names compare without regard to case, as Windows compares them.
bool sameName(std::u16string_view a, std::u16string_view b) {
  return base::asciiLower(a) == base::asciiLower(b);
}

// Cuts the last character without looking at it, so a folder that is not empty must end in its
// separator.
std::u16string withoutTrailingSeparator(std::u16string folder) {
  if (!folder.empty()) folder.pop_back();
  return folder;
}

}  // namespace

HolderTable::HolderTable(std::u16string appFolder, std::u16string scriptFolder)
    : appFolder_(std::move(appFolder)), scriptFolder_(std::move(scriptFolder)) {
  // Entry 0 is there from the start, so table[0] can be used before anything is read.
  holders_.push_back({std::u16string(kDefaultName), folderOf(std::u16string(kDefaultName))});
}

std::u16string HolderTable::folderOf(const std::u16string& name) const {
  return appFolder_ + name + base::kPathSeparator;
}

// Compares whole paths, trailing separator included; a script folder that lies elsewhere therefore
// matches no name.
bool HolderTable::isScriptFolder(const std::u16string& name) const {
  return sameName(folderOf(name), scriptFolder_);
}

std::u16string HolderTable::filePath() const {
  return appFolder_ + u"holder.dat";
}

void HolderTable::read() {
  if (auto lines = base::readLines(filePath())) readLines(*lines);
}

void HolderTable::readLines(const std::vector<std::u16string>& lines) {
  // Keeps the default holder and drops the rest, so reading again replaces the list instead of
  // adding to it.
  holders_.resize(1);
  beyondCapacity_.clear();
  for (const std::u16string& name : lines) {
    if (name.empty()) continue;
    const bool taken =
        std::ranges::any_of(holders_, [&](const Holder& h) { return sameName(h.name, name); });
    if (taken || !base::isSafeFileName(name) || isScriptFolder(name)) continue;
    if (full()) {
      beyondCapacity_.push_back(name);
    } else {
      holders_.push_back({name, folderOf(name)});
    }
  }
}

// Takes the list as an argument so that a change can be written before holders_ has it. The loop
// starts at 1 because the default holder is not stored.
bool HolderTable::write(const std::vector<Holder>& holders) const {
  std::vector<std::u16string> lines;
  for (size_t i = 1; i < holders.size(); ++i) lines.push_back(holders[i].name);
  lines.insert(lines.end(), beyondCapacity_.begin(), beyondCapacity_.end());
  return base::writeLines(filePath(), lines);
}

HolderChange HolderTable::checkNewName(const std::u16string& name) const {
  if (name.empty()) return HolderChange::NoName;
  if (isScriptFolder(name)) return HolderChange::ScriptFolder;
  const bool taken =
      std::ranges::any_of(holders_, [&](const Holder& h) { return sameName(h.name, name); });
  // The name is checked before the disk is asked, so a text such as "..\outside" is never looked
  // up as a folder.
  if (taken || !base::isSafeFileName(name) || base::folderExists(folderOf(name))) {
    return HolderChange::CannotMake;
  }
  return HolderChange::Done;
}

HolderChange HolderTable::create(std::u16string_view typed) {
  const std::u16string name = base::trim(typed);
  if (const HolderChange check = checkNewName(name); check != HolderChange::Done) return check;
  if (full()) return HolderChange::Full;
  const std::u16string folder = folderOf(name);
  if (!base::makeFolder(folder)) return HolderChange::CannotMake;
  std::vector<Holder> next = holders_;
  next.push_back({name, folder});
  if (!write(next)) {
    base::removeEmptyFolder(folder);
    return HolderChange::CannotMake;
  }
  holders_ = std::move(next);
  return HolderChange::Done;
}

HolderChange HolderTable::rename(size_t index, std::u16string_view typed) {
  const std::u16string name = base::trim(typed);
  // The holder's own name counts as taken, so changing "A" to "a" is refused too.
  if (const HolderChange check = checkNewName(name); check != HolderChange::Done) return check;
  if (index == 0 || index >= holders_.size()) return HolderChange::CannotMake;
  const std::u16string oldFolder = withoutTrailingSeparator(holders_[index].folder);
  const std::u16string newFolder = withoutTrailingSeparator(folderOf(name));
  if (!base::renameFolder(oldFolder, newFolder)) return HolderChange::CannotMake;
  std::vector<Holder> next = holders_;
  next[index] = {name, folderOf(name)};
  if (!write(next)) {
    (void)base::renameFolder(newFolder, oldFolder);
    return HolderChange::CannotMake;
  }
  holders_ = std::move(next);
  return HolderChange::Done;
}

// The index is used unchecked and must be below size().
bool HolderTable::holdsNotes(size_t index) const {
  return std::ranges::any_of(base::fileNamesIn(holders_[index].folder), [](const auto& name) {
    return base::endsWith(base::asciiLower(name), u".txt");
  });
}

HolderTable::Removal HolderTable::remove(size_t index) {
  Removal result;
  if (index == 0 || index >= holders_.size()) return result;
  std::vector<Holder> next = holders_;
  next.erase(next.begin() + static_cast<std::ptrdiff_t>(index));
  if (!write(next)) {
    result.failedPath = filePath();
    return result;
  }
  // Copied before the list is replaced: afterwards this index belongs to the next holder, or to
  // none.
  const std::u16string folder = holders_[index].folder;
  holders_ = std::move(next);
  result.removed = true;
  for (const std::u16string& name : base::fileNamesIn(folder)) {
    if (base::endsWith(base::asciiLower(name), u".txt")) base::removeFile(folder + name);
  }
  result.folderKept = !base::removeEmptyFolder(withoutTrailingSeparator(folder));
  return result;
}

}  // namespace app::core
