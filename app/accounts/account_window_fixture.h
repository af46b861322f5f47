// The main window with the account book connected, in a temporary program
// folder, for the account book's windows. A window is driven by a script
// while it is shown modally.
#pragma once

#include <functional>

#include "app/accounts/account_menu.h"
#include "app/core/main_form_fixture.h"

namespace app::testing {

class AccountWindowTest : public MainFormTest {
 protected:
  void SetUp() override { open(base::makeDate(2024, 5, 8)); }

  void open(base::Date today) {
    start(today);
    accounts::connectAccountBook(*form, *application);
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
    host.modalScripts.push_back([script](ui::Form& shown) {
      auto* window = dynamic_cast<Window*>(&shown);
      ASSERT_NE(window, nullptr) << base::toUtf8(shown.name());
      script(*window);
    });
  }

  std::u16string accountFile(const char* name) const {
    return notePath(u"kakeibo") + base::kPathSeparator + base::fromUtf8(name);
  }
  std::u16string fileText(const std::u16string& path) const {
    const auto bytes = base::readBytes(path);
    return bytes ? base::decodeText(*bytes) : u"(none)";
  }

  std::vector<std::u16string> opened;  // files opened in another program
};

}  // namespace app::testing
