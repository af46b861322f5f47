// Fixed phrases: each one a text file in the current holder's phrase folder,
// named after its title plus ".txt", holding the phrase's body.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app::tools {

// The most phrase files a list shows.
inline constexpr size_t kMostPhrases = 1001;

// The phrase files in the folder ("*.txt"), in the order the system lists
// them, at most kMostPhrases.
std::vector<std::u16string> phraseFileNames(const std::u16string& folder);

// A file name's title: the name without its last four characters (".txt").
std::u16string phraseTitle(const std::u16string& fileName);

// True when the title, as typed, names a file inside the phrase folder: no
// path separator, drive, "..", reserved character or device name.
bool isUsablePhraseTitle(const std::u16string& title);

// The file's lines, each followed by CR LF; nothing when it cannot be read.
std::optional<std::u16string> readPhrase(const std::u16string& path);

// Replaces the file with the body and a CR LF after it; false when that
// failed (the old file is then untouched).
[[nodiscard]] bool writePhrase(const std::u16string& path, const std::u16string& body);

}  // namespace app::tools
