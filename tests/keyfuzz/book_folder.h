// The small schedule book every key session starts on: notes of every kind
// for the session's date and the days around it, a second holder, notices,
// anniversaries and an account file, each note holding a word of its own so
// that losing the note loses a word the session watches. Beside the book, a
// file to import and room for temporary files; nothing else.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/dates.h"

namespace keyfuzz {

// The session's today: a Tuesday, the fifth of its month.
inline const base::Date kSessionDay = base::makeDate(2001, 7, 31);

struct BookFolder {
  std::filesystem::path root;  // holds the three below and nothing else
  std::filesystem::path data() const { return root / "data"; }  // the program's folder
  std::filesystem::path temporary() const { return root / "tmp"; }
  std::filesystem::path importFile() const { return root / "in" / "import.csv"; }
};

// Empties `root` and writes the book into it; `optionsOn` are the option
// flags (by number) written on. Returns the words the notes hold.
std::vector<std::u16string> writeBookFolder(const BookFolder& folder,
                                            const std::vector<int>& optionsOn);

// Every file below `folder` with its bytes, by path relative to it.
using FolderSnapshot = std::map<std::string, std::string>;
FolderSnapshot snapshot(const std::filesystem::path& folder);

// The paths whose bytes differ, or that exist in only one of the two.
std::vector<std::string> changedFiles(const FolderSnapshot& before, const FolderSnapshot& after);

}  // namespace keyfuzz
