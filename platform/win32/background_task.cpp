/*
 * Runs a function on a thread of its own: the constructor starts it, and the destructor blocks
 * until it has returned. Both sides hold the State through a shared_ptr.
 */
#include "platform/background_task.h"

#include <windows.h>

#include <stdexcept>

namespace platform {
namespace {

DWORD WINAPI runTask(void* parameter) {
  auto* state = static_cast<std::shared_ptr<BackgroundTask::State>*>(parameter);
  (*state)->work();
  (*state)->finished.store(true, std::memory_order_release);
  delete state;
  return 0;
}

}  // namespace

BackgroundTask::BackgroundTask(std::function<void()> work) : state_(std::make_shared<State>()) {
  state_->work = std::move(work);
  // A heap copy carries shared ownership through the void* parameter. runTask deletes it, or the
  // constructor does when no thread started.
  auto* shared = new std::shared_ptr<State>(state_);
  thread_ = CreateThread(nullptr, 0, runTask, shared, 0, nullptr);
  if (thread_ == nullptr) {
    delete shared;
    throw std::runtime_error("CreateThread failed: error " + std::to_string(GetLastError()));
  }
}

BackgroundTask::~BackgroundTask() {
  WaitForSingleObject(static_cast<HANDLE>(thread_), INFINITE);
  CloseHandle(static_cast<HANDLE>(thread_));
}

void sleepMilliseconds(int ms) {
  Sleep(static_cast<DWORD>(ms));
}

}  // namespace platform
