// The system's open-file dialog of a program under test, answered like a
// user does: the path typed into its file name box, then Enter.
#pragma once

#include <filesystem>

#include "child_process.h"
#include "wait.h"

namespace e2e {

// Waits for the open-file dialog of `process`, chooses `file` in it and waits
// until it has closed; false when no dialog showed or it stayed open.
[[nodiscard]] bool chooseFileToOpen(const Process& process, const std::filesystem::path& file,
                                    DWORD timeoutMs = kDefaultWaitMs);

}  // namespace e2e
