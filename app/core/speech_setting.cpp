/*
 * Translates between a speech route and its label through kSpeechRouteChoices, so that the
 * settings file holds the same text as the table.
 */
#include "app/core/speech_setting.h"

#include "app/core/settings_files.h"
#include "base/files.h"
#include "base/text.h"

namespace app::core {

int speechRouteIndex(platform::SpeechRoute route) {
  for (size_t i = 0; i < kSpeechRouteChoices.size(); ++i) {
    if (kSpeechRouteChoices[i].route == route) return static_cast<int>(i);
  }
  // A route not in the table gets the index of 自動, which keeps the lookup in speechRouteLabel
  // within bounds.
  return 0;
}

std::u16string_view speechRouteLabel(platform::SpeechRoute route) {
  return kSpeechRouteChoices[static_cast<size_t>(speechRouteIndex(route))].label;
}

platform::SpeechRoute readSpeechSetting(const std::u16string& path) {
  // Spaces around the label, as an editor may leave them, do not count.
  const std::u16string line = base::trim(firstLine(path).value_or(u""));
  // The whole line must equal a label, letter case included.
  for (const SpeechRouteChoice& choice : kSpeechRouteChoices) {
    if (line == choice.label) return choice.route;
  }
  return platform::SpeechRoute::Automatic;
}

bool writeSpeechSetting(const std::u16string& path, platform::SpeechRoute route) {
  return base::writeLines(path, {std::u16string(speechRouteLabel(route))});
}

}  // namespace app::core
