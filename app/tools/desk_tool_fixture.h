// The desk tools that start programs and use the temporary folder (scripts,
// backup): TEMP and TMP point into the test's program folder, programs are
// recorded instead of started, and menu items open the windows.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include "app/core/fake_programs.h"
#include "app/tools/tool_window_fixture.h"

namespace app::tools::testing {

class DeskToolTest : public ToolWindowTest {
 protected:
  void SetUp() override {
    for (const char* name : {"TEMP", "TMP"}) {
      const char* old = std::getenv(name);
      saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
      setenv(name, tempFolder().c_str(), 1);
    }
    std::filesystem::create_directories(tempFolder());
    ToolWindowTest::SetUp();
    auto fake = std::make_unique<core::testing::FakePrograms>();
    programs = fake.get();
    application->programs = std::move(fake);
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name, value->c_str(), 1);
      } else {
        unsetenv(name);
      }
    }
  }

  std::filesystem::path tempFolder() const { return folder_ / "temp"; }
  std::u16string tempFile(const char* name) const { return base::fromPath(tempFolder() / name); }
  std::u16string scriptPath(const std::u16string& name) const {
    return application->scriptFolder + name;
  }

  // Clicks the main window's menu item; `script` runs while the window it
  // opens is shown.
  template <typename ToolForm>
  void openFromMenu(ui::MenuItem& item, std::function<void(ToolForm&)> script) {
    ui::headless::openWindow<ToolForm>(host, [&] { item.click(); }, std::move(script));
  }

  core::testing::FakePrograms* programs = nullptr;

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

}  // namespace app::tools::testing
