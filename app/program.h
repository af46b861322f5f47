// The program from its command line to its end, on any host.
#pragma once

#include <string>

#include "ui/host.h"

namespace app {

// Runs dayleaf: one copy per program folder; "/p" (exactly) selects the
// timed start; "/ics <file>" writes the book to iCalendar files and ends.
// Returns the exit code.
int runProgram(ui::Host& host, const std::u16string& commandLine);

}  // namespace app
