/*
 * Turns the log file into lines, and those into texts by the name of the call. speechLog() reads
 * the file anew each time, textsOf() picks the lines of one call, and the queries return that list
 * or look for one whole text in it. Nothing is cached, so a query repeated in a wait loop sees
 * lines added meanwhile.
 */
#include "speech_log.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "check.h"
#include "files.h"

namespace e2e {

void clearSpeechLog() {
  std::error_code ignored;
  std::filesystem::remove(environmentPath(L"VBPCTK_LOG"), ignored);
}

std::vector<std::string> speechLog() {
  // A file that cannot be read counts as an empty log.
  std::istringstream log(readFile(environmentPath(L"VBPCTK_LOG")).value_or(""));
  std::vector<std::string> lines;
  for (std::string line; std::getline(log, line);) {
    if (line.ends_with('\r')) line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string spokenForm(std::u16string_view text) {
  std::u16string flat;
  for (size_t i = 0; i < text.size(); ++i) {
    // Drops the CR of a CR LF pair, and the LF then becomes a visible backslash and n. A lone LF
    // is written the same way; a CR without LF stays.
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;
    flat += text[i] == u'\n' ? u"\\n" : std::u16string(1, text[i]);
  }
  return utf8(flat);
}

namespace {

// The texts of the log lines "<call>: <text>".
std::vector<std::string> textsOf(const std::string& call) {
  const std::string start = call + ": ";
  std::vector<std::string> texts;
  for (const std::string& line : speechLog()) {
    if (line.starts_with(start)) texts.push_back(line.substr(start.size()));
  }
  return texts;
}

bool holds(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

}  // namespace

std::vector<std::string> spokenTexts() {
  return textsOf("Go");
}

bool wasSaid(const std::string& text) {
  return holds(spokenTexts(), text);
}

std::vector<std::string> heardTexts() {
  return textsOf("Heard");
}

bool wasHeard(const std::string& text) {
  return holds(heardTexts(), text);
}

bool wasCut(const std::string& text) {
  return holds(textsOf("Cut"), text);
}

std::vector<std::string> unansweredTexts() {
  return textsOf("Window not answering");
}

}  // namespace e2e
