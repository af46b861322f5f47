// Text files in the ANSI code page with CR LF line ends, and fixed-record
// binary files. Files are opened, read or written whole and closed again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

// A path from program text (UTF-16) and back.
std::filesystem::path toPath(std::u16string_view text);
std::u16string fromPath(const std::filesystem::path& path);

// The folder separator that program paths are built with ("\" on Windows).
#ifdef _WIN32
inline constexpr char16_t kPathSeparator = u'\\';
#else
inline constexpr char16_t kPathSeparator = u'/';
#endif

bool fileExists(std::u16string_view path);    // a regular file
bool folderExists(std::u16string_view path);  // a folder
bool removeFile(std::u16string_view path);    // true when a regular file was removed
// Makes the folder and any missing parents; true when it exists afterwards.
bool makeFolder(std::u16string_view path);
// Renames a folder; false when it is missing, `to` exists or the system refused.
[[nodiscard]] bool renameFolder(std::u16string_view from, std::u16string_view to);
// Removes the folder when it holds nothing; true when it is gone afterwards.
bool removeEmptyFolder(std::u16string_view path);
// The names of the regular files directly inside the folder (none when it
// cannot be read).
std::vector<std::u16string> fileNamesIn(std::u16string_view folder);

// The names of the regular files in the folder whose names end in
// `extension` (such as ".txt", letter case ignored), in the order the system
// lists them, at most `limit` of them; empty when the folder cannot be read.
std::vector<std::u16string> listFileNames(std::u16string_view folder, std::u16string_view extension,
                                          size_t limit = SIZE_MAX);

// What tells one version of a file from another.
struct FileStamp {
  uintmax_t size = 0;
  std::filesystem::file_time_type written;
  bool operator==(const FileStamp&) const = default;
};
// The regular file's size and last-write time; nothing when it is missing.
std::optional<FileStamp> fileStamp(std::u16string_view path);

// Reads a whole file; nothing when it cannot be opened.
std::optional<std::string> readBytes(std::u16string_view path);

// Decodes file bytes: UTF-8 when they start with a byte-order mark, else the
// ANSI code page.
std::u16string decodeText(std::string_view bytes);

// The lines of a text file (CR LF, LF or CR; a missing final line end is
// fine); nothing when the file cannot be opened.
std::optional<std::vector<std::u16string>> readLines(std::u16string_view path);

// True when the file decodes to some text: it exists and holds more than a
// byte-order mark. Looks at no more than the first bytes.
bool fileHoldsText(std::u16string_view path);

// Encodes text for a file: the ANSI code page, or UTF-8 with a byte-order
// mark when a character has no place in the code page.
std::string encodeText(std::u16string_view text);

// Replaces the file atomically with `bytes`: a temporary file in the same
// folder, flushed onto the disk (base/disk_flush.h), then renamed over the
// old one. False when anything failed; the old file is then untouched.
[[nodiscard]] bool replaceFile(std::u16string_view path, std::string_view bytes);

// Replaces the file with the lines, each followed by CR LF.
[[nodiscard]] bool writeLines(std::u16string_view path, const std::vector<std::u16string>& lines);

// Replaces the file with the text exactly as given (encoded).
[[nodiscard]] bool writeText(std::u16string_view path, std::u16string_view text);

// Appends whole lines (each ending in CR LF), creating the file when
// missing. A file whose last line has no line end gets one first. All or
// nothing: the file is replaced by its old bytes and the new ones, so a
// failure leaves it as it was; a file that exists but cannot be read is not
// touched (false).
[[nodiscard]] bool appendText(std::u16string_view path, std::u16string_view lines);
// Appends one line and CR LF.
[[nodiscard]] bool appendLine(std::u16string_view path, std::u16string_view line);

// Fixed 2-byte records (little-endian signed 16-bit), numbered from 1.
// Reading gives as many whole records as the file holds, up to `count`.
std::vector<int16_t> int16Records(std::string_view bytes, size_t count);
std::optional<std::vector<int16_t>> readInt16Records(std::u16string_view path, size_t count);
[[nodiscard]] bool writeInt16Records(std::u16string_view path, const std::vector<int16_t>& records);

}  // namespace base
