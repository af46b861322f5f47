// A child process of this program, watched until it ends (and then reaped).
#pragma once

#include <sys/types.h>

#include <memory>

#include "platform/programs.h"

namespace platform::posix {

std::unique_ptr<RunningProgram> watchedChild(pid_t pid);

}  // namespace platform::posix
