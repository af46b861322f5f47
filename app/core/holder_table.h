// The holders: separate schedule books, each a folder below the program's
// folder that bears the holder's name. Entry 0 is the default holder
// "yorozu"; the others are listed in holder.dat in the program's folder, one
// name a line, in list order. Every change is written to holder.dat at once.
//
// A holder's name becomes a folder name, so only a name that stays one entry
// inside the program's folder is taken (base::isSafeFileName); a line of
// holder.dat that is no such name, repeats an earlier name or names the
// default holder is skipped when read and left out when the file is written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app::core {

struct Holder {
  std::u16string name;
  std::u16string folder;  // with its trailing separator
};

// What became of a new name for a holder.
enum class HolderChange {
  Done,
  NoName,        // nothing but spaces was typed
  ScriptFolder,  // the name of the script folder
  CannotMake,    // a name no folder can have, a holder or folder that exists, or the
                 // system refused to make or rename the folder or to write holder.dat
  Full,          // the table holds kCapacity holders besides the default one
};

class HolderTable {
 public:
  static constexpr size_t kCapacity = 100;  // holders besides the default one
  static constexpr std::u16string_view kDefaultName = u"yorozu";

  // Both folders with their trailing separators.
  HolderTable(std::u16string appFolder, std::u16string scriptFolder);

  // The number of entries, the default holder included.
  size_t size() const { return holders_.size(); }
  const Holder& operator[](size_t index) const { return holders_[index]; }
  bool full() const { return holders_.size() > kCapacity; }
  std::u16string filePath() const;

  // Reads holder.dat into entries 1 ... n; a missing file leaves the table
  // as it is.
  void read();
  void readLines(const std::vector<std::u16string>& lines);

  // The typed name is trimmed first. The new holder's folder is made and the
  // holder added after the last one.
  HolderChange create(std::u16string_view typed);
  // Renames the holder at `index` (not the default one) and its folder.
  HolderChange rename(size_t index, std::u16string_view typed);

  // True when the holder's folder holds notes (files ending in ".txt").
  bool holdsNotes(size_t index) const;

  struct Removal {
    bool removed = false;
    // Other files stay in the folder, so the folder stays too.
    bool folderKept = false;
    // holder.dat could not be written; nothing was changed.
    std::u16string failedPath;
  };
  // Removes the holder at `index` (not the default one): it leaves
  // holder.dat, its notes are deleted and its folder is removed when nothing
  // else is left in it.
  Removal remove(size_t index);

 private:
  std::u16string folderOf(const std::u16string& name) const;
  // Letter case ignored, as Windows ignores it in folder names.
  bool isScriptFolder(const std::u16string& name) const;
  // The trimmed name, or why it cannot name a new holder.
  HolderChange checkNewName(const std::u16string& name) const;
  [[nodiscard]] bool write(const std::vector<Holder>& holders) const;

  std::u16string appFolder_;
  std::u16string scriptFolder_;
  std::vector<Holder> holders_;
  // Names of holder.dat beyond the capacity: kept in the file, not listed.
  std::vector<std::u16string> beyondCapacity_;
};

}  // namespace app::core
