// The main window with the notices connected, in a temporary program folder,
// for the notice editor's and the notices box's tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/main/main_form_fixture.h"
#include "app/reminders/notice_menu.h"
#include "app/reminders/notice_tables.h"

namespace app::reminders::testing {

class NoticesTest : public main::testing::MainFormTest {
 protected:
  void connect() override {
    notices = std::make_unique<NoticeTables>(application->appFolder);
    connectNotices(form->seam(features), *application, *notices);
  }

  std::u16string listPath(NoteKind kind) const {
    return base::fromPath(folder_ / base::toPath(kindInfo(kind).fileName));
  }
  // A list file as the program stores it (the code page, CR LF).
  void writeList(NoteKind kind, const std::vector<std::u16string>& lines) {
    ASSERT_TRUE(base::writeLines(listPath(kind), lines));
  }
  // The lines of a list file; nothing when it does not exist.
  std::optional<std::vector<std::u16string>> listLines(NoteKind kind) const {
    return base::readLines(listPath(kind));
  }

  std::unique_ptr<NoticeTables> notices;
};

}  // namespace app::reminders::testing
