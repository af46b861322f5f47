// Account book tests in a temporary program folder. AccountFilesTest has the
// folder and the account files only; AccountWindowTest adds the main window
// with the account book connected, whose windows are driven by a script while
// they are shown modally.
#pragma once

#include <filesystem>
#include <functional>

#include "app/accounts/account_menu.h"
#include "app/main/main_form_fixture.h"

namespace app::testing {

class AccountFilesTest : public main::testing::MainFormTest {
 protected:
  std::u16string holderFolder() const { return notePath(u""); }
  std::u16string accountFile(const char* name) const {
    return notePath(u"kakeibo") + base::kPathSeparator + base::fromUtf8(name);
  }
  std::filesystem::path accountPath(const char* name) const {
    return base::toPath(accountFile(name));
  }
  // A file in the code page, as the program writes it; its folder is made.
  static void writeFile(const std::u16string& path, std::u16string_view text) {
    std::filesystem::create_directories(base::toPath(path).parent_path());
    ASSERT_TRUE(base::writeText(path, text));
  }
  void writeAccountFile(const char* name, std::u16string_view text) {
    writeFile(accountFile(name), text);
  }
  // The file's text, or "(none)" when it does not exist.
  static std::u16string fileText(const std::u16string& path) {
    const auto bytes = base::readBytes(path);
    return bytes ? base::decodeText(*bytes) : u"(none)";
  }
};

class AccountWindowTest : public AccountFilesTest {
 protected:
  void SetUp() override {
    start(base::makeDate(2024, 5, 8));
    accounts::connectAccountBook(form->seam(features), *application);
    application->openInEditor = [this](const std::u16string& path) {
      opened.push_back(path);
      return true;
    };
    said();
    host.messages.clear();
  }

  // Runs `script` on the next modal window, which must be a `Window`.
  template <typename Window>
  void whenShown(std::function<void(Window&)> script) {
    ui::headless::whenShown<Window>(host, std::move(script));
  }

  std::vector<std::u16string> opened;  // files opened in another program
};

}  // namespace app::testing
