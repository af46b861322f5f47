// Programs for tests: records what would be started; a watched command can
// act on the files (as an editor would) before it "ends".
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/programs.h"

namespace app::core::testing {

class FakePrograms final : public platform::Programs {
 public:
  std::vector<std::u16string> started;  // command lines, in order
  bool canStart = true;
  // Runs once while a watched command "runs", before it ends.
  std::function<void()> whileRunning;

  bool start(const std::u16string& commandLine, platform::WindowShow) override {
    started.push_back(commandLine);
    return canStart;
  }
  std::unique_ptr<platform::RunningProgram> startWatched(const std::u16string& commandLine,
                                                         platform::WindowShow) override {
    started.push_back(commandLine);
    if (!canStart) return nullptr;
    return std::make_unique<Running>(whileRunning);
  }

 private:
  class Running final : public platform::RunningProgram {
   public:
    explicit Running(std::function<void()> work) : work_(std::move(work)) {}
    bool finished() override {
      if (work_) std::exchange(work_, nullptr)();
      return true;
    }
    bool failedToRun() const override { return false; }

   private:
    std::function<void()> work_;
  };
};

}  // namespace app::core::testing
