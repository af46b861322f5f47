// The Windows speech engines besides the screen reader's object, each
// nullptr where the system lacks it.
#pragma once

#include <memory>

#include "platform/speech_engine.h"

namespace platform::win32 {

// UI Automation notifications raised from the window the user works in,
// which every current screen reader announces; a SAPI voice while no window
// is shown. UIAutomationCore.dll is loaded at run time from the system's
// folder, so the program still starts where it is missing.
std::unique_ptr<SpeechEngine> createUiaNotifications();

// A SAPI 5 voice (ISpVoice): spoken asynchronously, the texts queued after
// one another until cancel purges them; nothing waits for it.
std::unique_ptr<SpeechEngine> createSapiVoice();

}  // namespace platform::win32
