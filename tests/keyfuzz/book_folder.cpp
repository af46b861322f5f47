/*
 * Builds the folder a key session runs on and tells afterwards which files in it changed. Writing
 * starts from an emptied root, puts one watched word into each note and hands those words back, so
 * the caller can look for them later. Checking works on snapshots, maps from relative path to
 * bytes: two taken at different times are compared to get the paths that were added, altered or
 * removed.
 */
#include "tests/keyfuzz/book_folder.h"

#include <fstream>
#include <iterator>

#include "base/files.h"
#include "base/text.h"
#include "tests/keyfuzz/watched_words.h"

namespace keyfuzz {

namespace fs = std::filesystem;

namespace {

// Creates the parent folders first, so callers may write in any order. Binary mode keeps the CRLF
// line ends as they are on every platform.
void writeBytes(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

void writeLines(const fs::path& path, const std::vector<std::u16string>& lines) {
  std::string bytes;
  for (const auto& line : lines) bytes += base::encodeText(line) + "\r\n";
  writeBytes(path, bytes);
}

}  // namespace

std::vector<std::u16string> writeBookFolder(const BookFolder& folder,
                                            const std::vector<int>& optionsOn) {
  // Everything below the root goes, so the root must be a folder used for nothing else.
  fs::remove_all(folder.root);
  // No file is written into the temporary folder, so it has to be made here; the other folders
  // come into being with their first file.
  fs::create_directories(folder.temporary());
  const fs::path data = folder.data();
  const fs::path book = data / "yorozu";
  const fs::path second = data / u8"仕事";
  // The notes of the day, of the days around it and of the second holder.
  const std::vector<fs::path> notes = {
      book / "20010731.txt", book / "0731.txt",      book / "31.txt",
      book / "Tuesday.txt",  book / "k5 3.txt",      book / "20010801.txt",
      book / "20010730.txt", book / "Wednesday.txt", second / "20010731.txt",
      second / "31.txt",
  };
  std::vector<std::u16string> words;
  // Word i belongs to notes[i], so the returned words are in the order of the list above.
  for (size_t i = 0; i < notes.size(); ++i) {
    words.push_back(noteWord(static_cast<int>(i)));
    writeLines(notes[i], {u"会議 " + words.back(), u"二行目"});
  }
  // The second holder's name is the same as the folder made for it above.
  writeLines(data / "holder.dat", {u"仕事"});
  writeLines(data / "yotei.dat", {u"20010731,20010801,20010801.txt,7月31日,8月1日"});
  writeLines(data / "month.dat", {u"3,31,31.txt,3日前,31日"});
  writeLines(book / "birthday.dat", {u"田中,さん,1980/07/31,歳のお誕生日です"});
  writeLines(book / "kakeibo" / "2001out.dat", {u"昼食,食費,2001/07/31,850"});
  writeLines(book / "kakeibo" / "2001in.dat", {u"給与,給与,2001/07/25,200000"});
  writeLines(folder.importFile(), {u"電車,交通,2001/7/30,200", u"本,書籍,2001/7/29,1200"});
  writeLines(data / "editname.dat", {u"editor"});  // started only as a test double
  std::string option(32, '\0');
  // Flags count from 1 and take two bytes each, so flag 6 sets byte 10. Only 1 to 16 fit the 32
  // bytes.
  for (int flag : optionsOn) option[static_cast<size_t>(2 * (flag - 1))] = 1;
  writeBytes(data / "option.dat", option);
  return words;
}

// Errors go into the error code instead of being thrown: a folder that does not exist gives an
// empty snapshot, and a failing step ends the walk with what was read so far. Empty folders leave
// no trace, as only regular files are entered.
FolderSnapshot snapshot(const fs::path& folder) {
  FolderSnapshot files;
  std::error_code error;
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    std::ifstream in(it->path(), std::ios::binary);
    files[fs::relative(it->path(), folder).string()] =
        std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

// New and altered paths come first, then removed ones, each group sorted by path. With a and b
// before, and an altered a and a new c after, the result is a, c, b.
std::vector<std::string> changedFiles(const FolderSnapshot& before, const FolderSnapshot& after) {
  std::vector<std::string> changed;
  for (const auto& [path, bytes] : after) {
    const auto it = before.find(path);
    if (it == before.end() || it->second != bytes) changed.push_back(path);
  }
  for (const auto& [path, bytes] : before) {
    if (!after.contains(path)) changed.push_back(path);
  }
  return changed;
}

}  // namespace keyfuzz
