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
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;
    flat += text[i] == u'\n' ? u"\\n" : std::u16string(1, text[i]);
  }
  return utf8(flat);
}

bool wasSaid(const std::string& text) {
  const auto said = spokenTexts();
  return std::find(said.begin(), said.end(), text) != said.end();
}

std::vector<std::string> spokenTexts() {
  static const std::string kGo = "Go: ";
  std::vector<std::string> texts;
  for (const std::string& line : speechLog()) {
    if (line.starts_with(kGo)) texts.push_back(line.substr(kGo.size()));
  }
  return texts;
}

}  // namespace e2e
