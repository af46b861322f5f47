// Work that runs on a thread of its own while the user-interface thread keeps
// handling window messages (a network wait that must not freeze the window).
#pragma once

#include <atomic>
#include <functional>
#include <memory>

namespace platform {

class BackgroundTask {
 public:
  // Starts `work` at once. It must not throw.
  explicit BackgroundTask(std::function<void()> work);
  // Waits for the work to end.
  ~BackgroundTask();
  BackgroundTask(const BackgroundTask&) = delete;
  BackgroundTask& operator=(const BackgroundTask&) = delete;

  bool finished() const { return state_->finished.load(std::memory_order_acquire); }

  struct State {
    std::function<void()> work;
    std::atomic<bool> finished{false};
  };

 private:
  std::shared_ptr<State> state_;
  void* thread_ = nullptr;  // the backend's thread object
};

// Sleeps the calling thread.
void sleepMilliseconds(int ms);

}  // namespace platform
