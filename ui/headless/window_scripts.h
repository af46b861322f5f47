// For tests: scripts for the modal windows the headless host shows, each
// written for one kind of window.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "base/text.h"
#include "ui/headless/headless_host.h"

namespace ui::headless {

// Queues `script` for the next modal window the host shows; a window of any
// other kind fails the test and is closed unworked.
template <typename Window>
void whenShown(HeadlessHost& host, std::function<void(Window&)> script) {
  host.modalScripts.push_back([script = std::move(script)](Form& shown) {
    auto* window = dynamic_cast<Window*>(&shown);
    ASSERT_NE(window, nullptr) << "another window was shown: " << base::toUtf8(shown.name());
    script(*window);
  });
}

// Queues `script`, then does `open` (a key, a click); fails the test when no
// window was shown for the script.
template <typename Window>
void openWindow(HeadlessHost& host, const std::function<void()>& open,
                std::function<void(Window&)> script) {
  whenShown<Window>(host, std::move(script));
  open();
  ASSERT_TRUE(host.modalScripts.empty()) << "no window was shown";
}

}  // namespace ui::headless
