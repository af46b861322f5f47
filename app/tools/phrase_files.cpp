/*
 * Maps phrase titles to file names and phrase bodies to file contents. Reading and writing both
 * end the text with CR LF, so storing a body exactly as it was read adds one blank line: "a\r\n"
 * becomes "a\r\n\r\n".
 */
#include "app/tools/phrase_files.h"

#include "app/kit/text_lines.h"
#include "base/file_names.h"
#include "base/files.h"
#include "base/text.h"

namespace app::tools {

namespace {
constexpr std::u16string_view kPhraseExtension = u".txt";
}

std::vector<std::u16string> phraseFileNames(const std::u16string& folder) {
  return base::listFileNames(folder, kPhraseExtension, kMostPhrases);
}

std::u16string phraseTitle(const std::u16string& fileName) {
  // The minimum keeps the length from wrapping below zero: "one.txt" gives 7 - 4 = 3 characters,
  // "ab" gives none.
  return fileName.substr(0, fileName.size() - std::min(fileName.size(), kPhraseExtension.size()));
}

bool isUsablePhraseTitle(const std::u16string& title) {
  // "." and ".." would make harmless names, but they read as folders.
  return title != u"." && title != u".." &&
         base::isSafeFileName(title + std::u16string(kPhraseExtension));
}

std::optional<std::u16string> readPhrase(const std::u16string& path) {
  const auto lines = base::readLines(path);
  if (!lines) return std::nullopt;
  return kit::eachLineWithCrLf(*lines);
}

bool writePhrase(const std::u16string& path, const std::u16string& body) {
  return base::writeText(path, body + std::u16string(base::kCrLf));
}

}  // namespace app::tools
