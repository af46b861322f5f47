/*
 * Exercises the task menu from key press or click to outcome: the fake host passes the input to
 * the handlers that connectTaskMenu installed, and whatever would leave the program ends up in a
 * record of the fixture. Started commands are in programs->started, files for the editor in
 * edited, web addresses in opened, and fallbacks to the time-sync window in timeSyncWindows. These
 * records and host.messages grow through a test, so later checks count from what earlier steps
 * left there.
 */
#include <gtest/gtest.h>

#include "app/core/fake_programs.h"
#include "app/main/main_form_fixture.h"
#include "app/main/menu_commands.h"
#include "platform/shell.h"

namespace app::main::testing {
namespace {

using Texts = std::vector<std::u16string>;
using ui::ctrlShift;
using ui::plain;
using ui::shift;
using ui::key::function;
using ui::key::letter;

class TaskMenuTest : public MainFormTest {
 protected:
  void connect() override {
    auto fake = std::make_unique<core::testing::FakePrograms>();
    // The application owns the fake from the next line on; this pointer only looks at it and is
    // good while the application keeps that object.
    programs = fake.get();
    application->programs = std::move(fake);
    application->openInEditor = [this](const std::u16string& path) {
      edited.push_back(path);
      return true;
    };
    // Must come before connectTaskMenu, which takes the handler it finds here as the fallback for
    // a missing or failing tprog.dat. Set afterwards, the counter would replace the whole command.
    form->menu.timeSync.onClick = [this] { ++timeSyncWindows; };
    connectTaskMenu(*form, *application, [this](const std::u16string& address, const auto&) {
      opened.push_back(address);
      return true;
    });
  }
  // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
  void writeAppFile(const char* name, const std::string& bytes) {
    ASSERT_TRUE(base::replaceFile(appPath(name), bytes));
  }

  core::testing::FakePrograms* programs = nullptr;
  Texts edited;
  Texts opened;  // addresses
  int timeSyncWindows = 0;
};

TEST_F(TaskMenuTest, TheWindowHidesInTheNotificationAreaAndComesBack) {
  start();
  // Takes away what start-up said, so that the next check sees the menu command's words alone.
  said();
  host.press(shift(function(8)));
  EXPECT_EQ(said(), Texts{u"常駐しました"});
  ASSERT_NE(host.trayIcon(*form), nullptr);
  EXPECT_EQ(host.trayIcon(*form)->tip, u"デイリーフ");
  EXPECT_FALSE(host.isVisible(*form));
  // The icon's handler ignores which button was pressed, so the right one brings the window back
  // as well.
  host.pressTrayIcon(*form, ui::TrayButton::Right);
  EXPECT_TRUE(host.isVisible(*form));
  EXPECT_NE(host.trayIcon(*form), nullptr) << "the icon stays until the program closes";

  host.setFormVisible(*form, false);
  host.press(ctrlShift(letter('G')));
  EXPECT_TRUE(host.isVisible(*form));

  // Focus goes to the weekly pane and then to the calendar, so the two places differ: a command
  // that went back to the pane would fail the last check.
  form->weeklyPane.focus();
  host.setFormVisible(*form, false);
  form->calendar.focus();
  host.press(ctrlShift(function(8)));
  EXPECT_TRUE(host.isVisible(*form));
  EXPECT_EQ(host.focused(), &form->calendar) << "the remembered place is where the focus was last";
}

TEST_F(TaskMenuTest, ShortcutSetupRunsStartregBesideTheProgramAndWaits) {
  start();
  bool hiddenWhileRunning = false;
  // Visibility has to be sampled while the program runs, since the window is shown again before
  // the click returns.
  programs->whileRunning = [&] { hiddenWhileRunning = !host.isVisible(*form); };
  ASSERT_TRUE(host.clickMenu(form->menu.makeShortcut));
  ASSERT_EQ(programs->started.size(), 1U);
  EXPECT_EQ(programs->started[0], platform::quotedArgument(appPath("startreg.exe")));
  EXPECT_TRUE(hiddenWhileRunning);
  EXPECT_TRUE(host.isVisible(*form));
  EXPECT_TRUE(host.messages.empty());

  // Without a running program there is nothing to wait for; the window must still come back, and
  // the error is then reported.
  programs->canStart = false;
  ASSERT_TRUE(host.clickMenu(form->menu.makeShortcut));
  EXPECT_TRUE(host.isVisible(*form));
  ASSERT_EQ(host.messages.size(), 1U);
  EXPECT_EQ(host.messages[0].text, appPath("startreg.exe") + u"を起動できませんでした");
}

TEST_F(TaskMenuTest, TimeAdjustmentRunsTprogOrOpensTheTimeSyncWindow) {
  start();
  host.press(plain(function(6)));
  EXPECT_EQ(timeSyncWindows, 1) << "no tprog.dat";

  // The first line is handed over whole, arguments included; the second must have no effect.
  writeAppFile("tprog.dat", "C:\\sync\\adjust.exe /now\r\nignored\r\n");
  host.press(plain(function(6)));
  EXPECT_EQ(programs->started, Texts{u"C:\\sync\\adjust.exe /now"});
  EXPECT_EQ(timeSyncWindows, 1);

  // tprog.dat still names the program, but the failed start leads to the fallback, so the count
  // goes from 1 to 2.
  programs->canStart = false;
  host.press(plain(function(6)));
  EXPECT_EQ(timeSyncWindows, 2) << "a program that does not start";
}

TEST_F(TaskMenuTest, TheManualOpensInTheExternalEditorOrTheAssociatedProgram) {
  start();
  host.press(plain(function(1)));
  ASSERT_EQ(host.messages.size(), 1U) << "no manual beside the program";
  EXPECT_EQ(host.messages[0].text, appPath("dayleaf.txt") + u"が見つかりません");

  writeAppFile("dayleaf.txt", "manual");
  host.press(plain(function(1)));
  EXPECT_EQ(edited, Texts{appPath("dayleaf.txt")});

  // The external editor is used only when the flag is on and a name is set. The command is then
  // the name, a space and the quoted path, and it goes through programs instead of openInEditor.
  application->optionFlags.set(core::Flag::UseExternalEditor, true);
  application->externalEditor = u"myedit";
  host.press(plain(function(1)));
  EXPECT_EQ(programs->started,
            Texts{u"myedit " + platform::quotedArgument(appPath("dayleaf.txt"))});
}

TEST_F(TaskMenuTest, VersionAndHomePage) {
  start();
  ASSERT_TRUE(host.clickMenu(form->menu.version));
  ASSERT_EQ(host.messages.size(), 1U);
  EXPECT_EQ(host.messages[0].text, u"VERSION 0.60 ");
  EXPECT_EQ(host.messages[0].title, u"デイリーフ");
  EXPECT_EQ(host.messages[0].buttons, ui::Buttons::Ok);

  for (const char* setting : {"", "calc.exe\r\n"}) {
    writeAppFile("homepage.dat", setting);
    ASSERT_TRUE(host.clickMenu(form->menu.homePage));
    EXPECT_TRUE(
        host.messages.back().text.starts_with(u"ホームページのアドレスが設定されていません"));
  }
  EXPECT_TRUE(opened.empty()) << "only a web address is opened";
  writeAppFile("homepage.dat", "https://example.com/dayleaf/\r\n");
  ASSERT_TRUE(host.clickMenu(form->menu.homePage));
  // The address arrives without the line end it has in the file.
  EXPECT_EQ(opened, Texts{u"https://example.com/dayleaf/"});
}

}  // namespace
}  // namespace app::main::testing
