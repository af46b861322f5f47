// A speech engine that appends every call to a text file (UTF-8, one line a
// call): "Go: <text>", "Cancel", "BusyWait", "PCTKVRESET". CR LF inside a
// spoken text is written as the two characters "\n". Used by tests and by
// people trying the program without a screen reader; whatever route speaks
// (none included), the log gets every call first.
#pragma once

#include <memory>
#include <string>

#include "platform/speech_engine.h"

namespace platform {

std::string speechLogLine(const char* call, const std::u16string& text = {});
void appendSpeechLog(const std::string& path, const std::string& line);

// Each logs, then passes the call on to the route's engine or library when
// there is one.
std::unique_ptr<SpeechEngine> makeSpeechLogEngine(std::string path,
                                                  std::unique_ptr<SpeechEngine> route = nullptr);
std::unique_ptr<SpeechUserLibrary> makeSpeechLogUserLibrary(
    std::string path, std::unique_ptr<SpeechUserLibrary> library = nullptr);

}  // namespace platform
