// Other programs started for the user: the shell's "open" for a document, and
// a program started with a file. Neither waits for the started program.
#pragma once

#include <string>

namespace platform {

// Opens `path` with the program the system associates with it, started in
// `workingFolder` in a normal window. False when nothing could be started.
[[nodiscard]] bool openWithAssociatedProgram(const std::u16string& path,
                                             const std::u16string& workingFolder);

// Starts `program` (looked up on the search path) with `argument` as its one
// argument, its window minimised. False when it could not be started.
[[nodiscard]] bool startMinimized(const std::u16string& program, const std::u16string& argument);

// A path as one argument of a command line ("..." on Windows, '...' for the
// POSIX shell), so that spaces or quotes in it name only the file.
std::u16string quotedArgument(const std::u16string& path);

}  // namespace platform
