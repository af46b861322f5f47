/*
 * Reads, writes and manages files and folders named by UTF-16 text, reporting failure through
 * return values. Text is decoded as UTF-8 when it begins with the byte order mark and by the ANSI
 * code page otherwise, and encodeText writes by the same rule. The functions that write content
 * all end in replaceFile: it fills a temporary file, flushes it, renames it over the target and
 * then flushes the folder. Appending takes that path too, by reading the old content and writing
 * it again with the addition.
 */
#include "base/files.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "base/ansi_codec.h"
#include "base/disk_flush.h"
#include "base/text.h"

namespace fs = std::filesystem;

namespace base {

namespace {
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
}

fs::path toPath(std::u16string_view text) {
#ifdef _WIN32
  // wchar_t has 16 bits on Windows, so the units are copied one for one and surrogate pairs stay
  // whole.
  return fs::path(std::wstring(text.begin(), text.end()));
#else
  return fs::path(toUtf8(text));
#endif
}

std::u16string fromPath(const fs::path& path) {
#ifdef _WIN32
  const std::wstring w = path.wstring();
  return std::u16string(w.begin(), w.end());
#else
  return fromUtf8(path.string());
#endif
}

bool fileExists(std::u16string_view path) {
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(toPath(path), ec);
}

bool folderExists(std::u16string_view path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(toPath(path), ec);
}

bool removeFile(std::u16string_view path) {
  // Limits removal to regular files; fs::remove alone would also delete an empty folder.
  if (!fileExists(path)) return false;
  std::error_code ec;
  return fs::remove(toPath(path), ec);
}

bool makeFolder(std::u16string_view path) {
  std::error_code ec;
  fs::create_directories(toPath(path), ec);
  // create_directories returns false for a folder that was already there, so the answer is taken
  // from the disk instead.
  return folderExists(path);
}

bool renameFolder(std::u16string_view from, std::u16string_view to) {
  std::error_code ec;
  // An existing target is refused up front, because a POSIX rename would silently replace an empty
  // folder.
  if (!folderExists(from) || fs::exists(toPath(to), ec)) return false;
  fs::rename(toPath(from), toPath(to), ec);
  return !ec;
}

bool removeEmptyFolder(std::u16string_view path) {
  std::error_code ec;
  const fs::path folder = toPath(path);
  // A folder that is already gone counts as removed.
  if (!fs::exists(folder, ec)) return true;
  if (!fs::is_directory(folder, ec) || !fs::is_empty(folder, ec)) return false;
  return fs::remove(folder, ec) && !ec;
}

std::vector<std::u16string> fileNamesIn(std::u16string_view folder) {
  std::vector<std::u16string> names;
  std::error_code ec;
  for (fs::directory_iterator it(toPath(folder), ec), end; !ec && it != end; it.increment(ec)) {
    // Kept apart from `ec`, which ends the loop: one entry whose kind cannot be read is skipped
    // and the rest are still listed.
    std::error_code kindError;
    if (it->is_regular_file(kindError)) names.push_back(fromPath(it->path().filename()));
  }
  return names;
}

std::optional<FileStamp> fileStamp(std::u16string_view path) {
  if (!fileExists(path)) return std::nullopt;
  std::error_code sizeError;
  std::error_code timeError;
  const fs::path file = toPath(path);
  FileStamp stamp{fs::file_size(file, sizeError), fs::last_write_time(file, timeError)};
  // The file may vanish between the check above and these two queries, and half a stamp is not
  // returned.
  if (sizeError || timeError) return std::nullopt;
  return stamp;
}

std::optional<std::string> readBytes(std::u16string_view path) {
  // Unbuffered, the reads go straight into the block: the open, one read for
  // a note file, one more that finds the end, the close.
  std::filebuf file;
  // Asked for before the open, so that it holds from the first read.
  file.pubsetbuf(nullptr, 0);
  if (file.open(toPath(path), std::ios::in | std::ios::binary) == nullptr) return std::nullopt;
  std::string bytes;
  char block[1 << 16];
  try {
    for (;;) {
      const std::streamsize got = file.sgetn(block, sizeof block);
      if (got > 0) bytes.append(block, static_cast<size_t>(got));
      // A short read marks the end. A file of exactly 65536 bytes fills one block and ends with a
      // second read of 0.
      if (got < static_cast<std::streamsize>(sizeof block)) break;  // the end
    }
  } catch (const std::ios_base::failure&) {
    return std::nullopt;  // a read that failed (a folder opened as a file)
  }
  return bytes;
}

namespace {

// Up to `count` bytes from the start of the file; empty when it cannot be read.
std::string firstBytes(std::u16string_view path, size_t count) {
  std::ifstream in(toPath(path), std::ios::binary);
  std::string head(count, '\0');
  in.read(head.data(), static_cast<std::streamsize>(count));
  // A file shorter than `count` makes the read fail but still leaves its bytes, so gcount sets the
  // length; it is 0 when the file did not open.
  head.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  return head;
}

// True when the bytes hold a line whose line end is missing: they hold text
// and their last byte ends no line.
bool endsWithoutLineEnd(std::string_view bytes) {
  // A file with nothing but the byte order mark has no line to finish, so an append to it must not
  // start with an empty one.
  if (bytes.empty() || bytes == kUtf8Bom) return false;
  return bytes.back() != '\n' && bytes.back() != '\r';
}

}  // namespace

bool fileHoldsText(std::u16string_view path) {
  // One byte more than the mark is enough to tell: three bytes equal to the mark mean no text, and
  // a fourth means there is some.
  const std::string head = firstBytes(path, kUtf8Bom.size() + 1);
  return !head.empty() && head != kUtf8Bom;
}

std::vector<std::u16string> listFileNames(std::u16string_view folder, std::u16string_view extension,
                                          size_t limit) {
  std::vector<std::u16string> names;
  std::error_code ec;
  fs::directory_iterator it(toPath(folder), ec);
  const std::u16string wanted = asciiLower(extension);
  for (; !ec && it != fs::directory_iterator() && names.size() < limit; it.increment(ec)) {
    // Skipping still runs increment, which sets `ec` anew, so an unreadable entry does not end the
    // listing.
    if (!it->is_regular_file(ec)) continue;
    std::u16string name = fromPath(it->path().filename());
    // The name must be longer than the extension, so a file called just ".txt" is not listed for
    // ".txt".
    if (name.size() > wanted.size() &&
        asciiLower(std::u16string_view(name).substr(name.size() - wanted.size())) == wanted) {
      names.push_back(std::move(name));
    }
  }
  return names;
}

std::u16string decodeText(std::string_view bytes) {
  if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom) return fromUtf8(bytes.substr(kUtf8Bom.size()));
  return ansiToUtf16(bytes);
}

std::optional<std::vector<std::u16string>> readLines(std::u16string_view path) {
  auto bytes = readBytes(path);
  if (!bytes) return std::nullopt;
  return splitLines(decodeText(*bytes));
}

std::string encodeText(std::u16string_view text) {
  // The code page comes first. Text it cannot hold becomes UTF-8 with the mark, by which
  // decodeText recognizes it later.
  if (auto ansi = utf16ToAnsi(text)) return std::move(*ansi);
  return std::string(kUtf8Bom) + toUtf8(text);
}

namespace {

std::FILE* openForWriting(const fs::path& path) {
#ifdef _WIN32
  return _wfopen(path.c_str(), L"wb");
#else
  return std::fopen(path.c_str(), "wb");
#endif
}

int descriptorOf(std::FILE* file) {
#ifdef _WIN32
  return _fileno(file);
#else
  return fileno(file);
#endif
}

// Writes the bytes to a new file and flushes it onto the disk; false when
// any step failed.
bool writeFlushed(const fs::path& path, std::string_view bytes) {
  std::FILE* file = openForWriting(path);
  if (file == nullptr) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // Hands the C runtime's buffer to the system. The flush below works on the descriptor and would
  // miss bytes still held in that buffer.
  ok = ok && std::fflush(file) == 0;
  ok = ok && diskFlush().flush(descriptorOf(file), path);
  // fclose stands first so that the file is closed after a failed step too; its own failure also
  // counts, since it can report a late write error.
  return std::fclose(file) == 0 && ok;
}

}  // namespace

bool replaceFile(std::u16string_view path, std::string_view bytes) {
  // Gives each call in this process its own temporary name, also when several threads write the
  // same file.
  static std::atomic<unsigned> counter{0};
  const fs::path target = toPath(path);
  fs::path temp = target;
  // The temporary file lies in the target's folder, so the rename stays within one file system and
  // does not have to copy.
  temp += ".tmp" + std::to_string(counter++);
  std::error_code ec;
  if (!writeFlushed(temp, bytes)) {
    fs::remove(temp, ec);
    return false;
  }
  // Replaces an existing target in one step. It comes after the flush, so the name does not pass
  // to data that has not reached the disk.
  fs::rename(temp, target, ec);
  if (ec) {
    fs::remove(temp, ec);
    return false;
  }
  // The new file already stands under its name: a folder flush the system
  // refuses cannot be undone and is not reported as a failed write.
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  (void)diskFlush().flushFolder(folder);
  return true;
}

bool writeLines(std::u16string_view path, const std::vector<std::u16string>& lines) {
  std::u16string text;
  for (const auto& line : lines) {
    text += line;
    // The last line gets its line end too; an empty list makes an empty file.
    text += kCrLf;
  }
  return writeText(path, text);
}

bool writeText(std::u16string_view path, std::u16string_view text) {
  return replaceFile(path, encodeText(text));
}

bool appendLine(std::u16string_view path, std::u16string_view line) {
  std::u16string text(line);
  text += kCrLf;
  return appendText(path, text);
}

bool appendText(std::u16string_view path, std::u16string_view lines) {
  std::string existing;
  if (fileExists(path)) {
    auto bytes = readBytes(path);
    // Going on with `existing` empty would replace the file by the new lines alone.
    if (!bytes) return false;
    existing = std::move(*bytes);
  }
  // A last line without its line end (written by hand) keeps its own line.
  std::u16string text = endsWithoutLineEnd(existing) ? u"\r\n" : u"";
  // After "a" without a line end, appending "b" and its line end gives two lines and not "ab".
  text += lines;
  // A file kept as UTF-8 stays UTF-8; otherwise text the code page cannot
  // hold turns the whole file into UTF-8 so nothing is lost.
  if (existing.starts_with(kUtf8Bom)) return replaceFile(path, existing + toUtf8(text));
  // The old bytes are carried over as they are, without being decoded and encoded again.
  if (auto ansi = utf16ToAnsi(text)) return replaceFile(path, existing + *ansi);
  // The old bytes are in the code page and must be decoded before they can stand behind a UTF-8
  // mark. A new file comes here too when its text does not fit the code page.
  return replaceFile(path, std::string(kUtf8Bom) + toUtf8(decodeText(existing) + text));
}

std::vector<int16_t> int16Records(std::string_view bytes, size_t count) {
  std::vector<int16_t> records;
  // Both bytes of a record must be there: five bytes give two records and the odd one is dropped.
  // A short file gives fewer than `count`.
  for (size_t i = 0; i < count && 2 * i + 1 < bytes.size(); ++i) {
    const auto lo = static_cast<uint8_t>(bytes[2 * i]);
    const auto hi = static_cast<uint8_t>(bytes[2 * i + 1]);
    // Low byte first: FE FF becomes 0xFFFE, which is -2. The uint8_t casts above matter because a
    // signed char of FE would extend its sign over the high byte.
    records.push_back(static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8))));
  }
  return records;
}

std::optional<std::vector<int16_t>> readInt16Records(std::u16string_view path, size_t count) {
  const auto bytes = readBytes(path);
  if (!bytes) return std::nullopt;
  return int16Records(*bytes, count);
}

bool writeInt16Records(std::u16string_view path, const std::vector<int16_t>& records) {
  std::string bytes;
  for (int16_t r : records) {
    // Made unsigned so that the shift yields the plain high byte: -2 is 0xFFFE and is written as
    // FE FF, the order int16Records reads.
    const auto u = static_cast<uint16_t>(r);
    bytes += static_cast<char>(u & 0xFF);
    bytes += static_cast<char>(u >> 8);
  }
  return replaceFile(path, bytes);
}

}  // namespace base
