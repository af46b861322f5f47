#include "ui/host.h"

#include <cstdio>

#include "base/text.h"

namespace ui {

void Host::reportFailure(const Failure& failure) {
  try {
    if (failureReporter_ != nullptr) {
      failureReporter_->report(failure);
      return;
    }
  } catch (...) {
    // The reporter failed as well: the line below is all that is left.
  }
  std::fprintf(stderr, "dayleaf: %s: %s failed: %s\n", base::toUtf8(failure.window).c_str(),
               base::toUtf8(failure.handler).c_str(), failure.message.c_str());
}

}  // namespace ui
