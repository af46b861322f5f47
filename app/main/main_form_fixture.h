// A main window in a temporary program folder, with a fixed clock, recorded
// speech and the headless host, for the schedule book's tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/core/application.h"
#include "app/main/main_form.h"
#include "base/files.h"
#include "base/text.h"
#include "platform/clock.h"
#include "ui/headless/headless_host.h"
#include "ui/headless/window_scripts.h"

namespace app::main::testing {

class RecordingSpeech final : public platform::SpeechEngine {
 public:
  explicit RecordingSpeech(std::vector<std::u16string>& log) : log_(log) {}
  void cancel() override {}
  void go(const std::u16string& text) override { log_.push_back(text); }
  void busyWait() override {}
  bool busy() override { return false; }

 private:
  std::vector<std::u16string>& log_;
};

class MainFormTest : public ::testing::Test {
 protected:
  MainFormTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              (std::string("dayleaf_") + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  ~MainFormTest() override {
    form.reset();
    std::filesystem::remove_all(folder_);
  }

  // Starts the program on `today` (the folder may be prepared before).
  void start(base::Date today = base::makeDate(2001, 7, 31), bool timedStart = false) {
    startAt({today, 9, 0, 0}, timedStart);
  }
  void startAt(platform::LocalTime now, bool timedStart = false) {
    clock.set(now);
    application = std::make_unique<core::Application>(base::fromPath(folder_), clock,
                                                      routedSpeech          ? *routedSpeech
                                                      : withoutSpeechObject ? silence
                                                                            : speech);
    form = std::make_unique<MainForm>(host, *application, features, timedStart);
    connect();
    host.runMain(*form);
  }
  // Connects what the program connects to a new main window before it shows.
  virtual void connect() {}

  // Writes option.dat with exactly these flags on.
  void setOptions(std::initializer_list<int> flagsOn) {
    std::string option(32, '\0');
    for (int f : flagsOn) option[static_cast<size_t>(2 * (f - 1))] = 1;
    ASSERT_TRUE(base::replaceFile(appPath("option.dat"), option));
  }
  std::u16string appPath(const char* name) const { return base::fromPath(folder_ / name); }
  std::u16string notePath(const std::u16string& name) const {
    return base::fromPath(folder_ / "yorozu") + base::kPathSeparator + name;
  }
  void writeNoteBytes(const std::u16string& name, const std::string& bytes) {
    std::filesystem::create_directories(folder_ / "yorozu");
    ASSERT_TRUE(base::replaceFile(notePath(name), bytes));
  }
  // A note as the program stores it (the code page).
  void writeNote(const std::u16string& name, const std::u16string& text) {
    writeNoteBytes(name, base::encodeText(text));
  }
  std::optional<std::string> note(const std::u16string& name) const {
    return base::readBytes(notePath(name));
  }
  // Everything said since the last call.
  std::vector<std::u16string> said() {
    auto out = std::move(spoken);
    spoken.clear();
    return out;
  }
  std::u16string lastSaid() const { return spoken.empty() ? u"" : spoken.back(); }

  // Presses the shortcut in the main window; `script` runs while the window
  // it opens is shown and gets it as its own type.
  template <typename ToolForm>
  void openWith(ui::KeyChord shortcut, std::function<void(ToolForm&)> script) {
    ui::headless::openWindow<ToolForm>(host, [&] { host.press(shortcut); }, std::move(script));
  }

  std::filesystem::path folder_;
  std::vector<std::u16string> spoken;
  platform::FixedClock clock{{base::makeDate(2001, 7, 31), 9, 0, 0}};
  core::Speech speech{std::make_unique<RecordingSpeech>(spoken),
                [] { return std::unique_ptr<platform::SpeechUserLibrary>(); }};
  // Set before start(): the program runs as without the screen reader.
  bool withoutSpeechObject = false;
  core::Speech silence{nullptr, [] { return std::unique_ptr<platform::SpeechUserLibrary>(); }};
  // Set before start(): the program speaks through these routes instead.
  std::unique_ptr<core::Speech> routedSpeech;
  ui::headless::HeadlessHost host;
  std::unique_ptr<core::Application> application;
  // What the program would give the main window; a test connects or sets
  // what it needs.
  MainFeatures features;
  std::unique_ptr<MainForm> form;
};

}  // namespace app::main::testing
