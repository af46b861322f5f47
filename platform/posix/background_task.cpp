/*
 * Runs a function on a thread of its own, which shares ownership of the state with the task
 * object. Destroying the task blocks until the work returns.
 */
#include "platform/background_task.h"

#include <chrono>
#include <thread>

namespace platform {

BackgroundTask::BackgroundTask(std::function<void()> work) : state_(std::make_shared<State>()) {
  state_->work = std::move(work);
  thread_ = new std::thread([state = state_] {
    state->work();
    // Release order lets a thread that reads the flag with acquire also see what the work wrote.
    state->finished.store(true, std::memory_order_release);
  });
}

BackgroundTask::~BackgroundTask() {
  auto* thread = static_cast<std::thread*>(thread_);
  // Must come before the delete, since destroying a joinable std::thread terminates the program.
  thread->join();
  delete thread;
}

void sleepMilliseconds(int ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace platform
