// What the screen-reader doubles were asked to do, read back from the log
// file named by VBPCTK_LOG: one UTF-8 line a call ("Go: <text>", "Cancel",
// "BusyWait", "PCTKVRESET"; a line break inside a text is written as \n).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace e2e {

void clearSpeechLog();
std::vector<std::string> speechLog();

// The texts of the "Go: " lines, in the order they were spoken.
std::vector<std::string> spokenTexts();

// A text as the log holds it: UTF-8, each line break (CR LF) as "\n".
std::string spokenForm(std::u16string_view text);

// Whether exactly this text was spoken.
bool wasSaid(const std::string& text);

// What the reading doubles (UI Automation, SAPI) did with a text: read it to
// its end ("Heard: "), or cut it off or dropped it ("Cut: ").
std::vector<std::string> heardTexts();
bool wasHeard(const std::string& text);
bool wasCut(const std::string& text);
// The texts the SAPI double was speaking while the window did not answer.
std::vector<std::string> unansweredTexts();

}  // namespace e2e
