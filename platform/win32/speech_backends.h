// The Windows speech engines besides the screen reader's object, each
// nullptr where the system lacks it.
#pragma once

#include <memory>

#include "platform/speech_engine.h"

namespace platform::win32 {

// UI Automation notifications raised from the program's main window, which
// every current screen reader announces. UIAutomationCore.dll is loaded by
// name, so the program still starts where it is missing.
std::unique_ptr<SpeechEngine> createUiaNotifications();

// A SAPI 5 voice (ISpVoice): spoken asynchronously, each text cutting off
// the one before; waiting is WaitUntilDone.
std::unique_ptr<SpeechEngine> createSapiVoice();

}  // namespace platform::win32
