// Where the screen-reader doubles write what they were asked to do: the file
// named by VBPCTK_LOG, one UTF-8 line a call, in the same format as the
// program's own speech log ("Go: <text>", "Cancel", "BusyWait", "PCTKVRESET").
#pragma once

#include <string>

namespace e2e {

// Appends one call to the log; does nothing when VBPCTK_LOG is not set.
void logSpeechCall(const char* call, const std::u16string& text = {});

}  // namespace e2e
