// Stand-in for the screen reader's user library PCTKUSR.DLL: its one function
// the program calls only records that it was called.
#include <windows.h>

#include "speech_log_file.h"

extern "C" long WINAPI PCTKVRESET() {
  e2e::logSpeechCall("PCTKVRESET");
  return 0;
}
