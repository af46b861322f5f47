// One way to start a process from a command line, for the shell's calls and
// the watched programs.
#pragma once

#include <windows.h>

#include <string>

#include "platform/programs.h"

namespace platform::win32 {

// The started process's handle (the caller closes it), or nullptr when the
// command line could not be started.
HANDLE startProcess(const std::u16string& commandLine, WindowShow show);

}  // namespace platform::win32
