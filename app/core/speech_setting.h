// The setting "読み上げ方法": which way the program speaks, kept as one line
// in yomiage.dat beside the program: the label of the choice as the
// settings window shows it. A missing file or any other content is 自動.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/speech_engine.h"

namespace app::core {

inline constexpr std::u16string_view kSpeechSettingFile = u"yomiage.dat";

struct SpeechRouteChoice {
  platform::SpeechRoute route;
  std::u16string_view label;
};

// The choices in the order the settings window lists them.
inline constexpr std::array<SpeechRouteChoice, 5> kSpeechRouteChoices{{
    {platform::SpeechRoute::Automatic, u"自動"},
    {platform::SpeechRoute::ScreenReaderObject, u"画面読み上げソフトの音声"},
    {platform::SpeechRoute::UiAutomation, u"UI Automation"},
    {platform::SpeechRoute::Sapi, u"SAPI 5"},
    {platform::SpeechRoute::Silent, u"読み上げない"},
}};

std::u16string_view speechRouteLabel(platform::SpeechRoute route);
// Position of the route in kSpeechRouteChoices.
int speechRouteIndex(platform::SpeechRoute route);

platform::SpeechRoute readSpeechSetting(const std::u16string& path);
[[nodiscard]] bool writeSpeechSetting(const std::u16string& path, platform::SpeechRoute route);

}  // namespace app::core
