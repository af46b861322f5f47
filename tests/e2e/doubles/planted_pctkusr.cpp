// A PCTKUSR.DLL as someone may leave it beside the program or in the current
// folder: the program must never load it (the screen reader's own lives in
// the system's folder). Called, it says so in the speech log.
#include <windows.h>

#include "speech_log_file.h"

extern "C" long WINAPI PCTKVRESET() {
  e2e::logSpeechCall("PCTKVRESET of a planted library");
  return 0;
}
