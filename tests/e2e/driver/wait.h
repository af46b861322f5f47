// Polling with a deadline: the program under test runs in its own process,
// so every check of its effects waits until it shows or the time is up.
#pragma once

#include <windows.h>

namespace e2e {

inline constexpr DWORD kDefaultWaitMs = 15000;

// True as soon as `done()` is true; false when `timeoutMs` passed without it.
template <typename Condition>
bool waitUntil(Condition done, DWORD timeoutMs = kDefaultWaitMs) {
  const ULONGLONG deadline = GetTickCount64() + timeoutMs;
  while (!done()) {
    if (GetTickCount64() >= deadline) return false;
    Sleep(50);
  }
  return true;
}

}  // namespace e2e
