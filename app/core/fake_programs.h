// Programs for tests: records what would be started; a started command can
// act on the files (as an editor would) before it "ends".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/programs.h"

namespace app::core::testing {

class FakePrograms final : public platform::Programs {
 public:
  std::vector<std::u16string> started;  // command lines, in order
  std::vector<std::u16string> opened;   // files opened by association
  bool canStart = true;
  bool canOpen = true;
  // Runs while a waited-on command "runs".
  std::function<void()> whileRunning;

  bool start(const std::u16string& commandLine, platform::WindowShow) override {
    started.push_back(commandLine);
    return canStart;
  }
  bool runAndWait(const std::u16string& commandLine, platform::WindowShow,
                  const std::function<void()>& whileWaiting) override {
    started.push_back(commandLine);
    if (!canStart) return false;
    if (whileWaiting) whileWaiting();
    if (whileRunning) whileRunning();
    return true;
  }
  bool openWithAssociation(const std::u16string& path, const std::u16string&) override {
    opened.push_back(path);
    return canOpen;
  }
};

}  // namespace app::core::testing
