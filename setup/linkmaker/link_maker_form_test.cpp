/*
 * Drives LinkMakerForm through a headless host over an in-memory system. Each test arranges the
 * fake folders or failures, then operates the window or asks it for its folders. The results are
 * read from the shortcuts saved in the fake writer, the messages the host recorded and whether the
 * window is still open.
 */
#include "setup/linkmaker/link_maker_form.h"

#include <gtest/gtest.h>

#include "setup/fake_setup_system.h"
#include "ui/headless/headless_host.h"

namespace setup::linkmaker {
namespace {

using testing::FakeSystem;

// Serves both as the folder that marks the first old layout and as that layout's Startup target.
// Its "C:\" matches the fake system's Windows folder.
constexpr char16_t kAllUsersStartup[] =
    u"C:\\Documents and Settings\\All Users\\スタート メニュー\\プログラム\\スタートアップ";
constexpr char16_t kAllUsersPrograms[] =
    u"C:\\Documents and Settings\\All Users\\スタート メニュー\\プログラム";
constexpr char16_t kUserPrograms[] =
    u"C:\\Users\\hanako\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs";
constexpr char16_t kUserStartup[] =
    u"C:\\Users\\hanako\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\Startup";

// `form` refers to `host` and `fake.system`, so it has to be declared after them. The user's own
// folders are known but not listed as existing, because the form takes them without checking.
class LinkMakerFormTest : public ::testing::Test {
 protected:
  LinkMakerFormTest() {
    fake.shell->knownPrograms = kUserPrograms;
    fake.shell->knownStartup = kUserStartup;
  }
  void open() { host.runMain(form); }
  const std::map<std::u16string, platform::Shortcut>& saved() const {
    return fake.shortcuts->saved;
  }

  FakeSystem fake;
  ui::headless::HeadlessHost host;
  LinkMakerForm form{host, fake.system};
};

// Only the Startup folder is marked as existing. The Programs shortcut still goes to the all-users
// folder, since one marker selects both targets of a layout.
TEST_F(LinkMakerFormTest, BothBoxesTickedMakesBothShortcutsAndEndsSilently) {
  fake.shell->folders.insert(kAllUsersStartup);
  open();
  EXPECT_TRUE(form.programsBox.checked());
  EXPECT_TRUE(form.startupBox.checked());
  form.okButton.click();
  ASSERT_EQ(saved().size(), 2u);
  const platform::Shortcut& programs =
      saved().at(std::u16string(kAllUsersPrograms) + u"\\dayleaf.lnk");
  EXPECT_EQ(programs.target, u"C:\\Program Files\\dayleaf\\dayleaf.exe");
  EXPECT_EQ(programs.arguments, u"");
  EXPECT_EQ(programs.hotKey.key, u'G');
  EXPECT_TRUE(programs.hotKey.ctrl && programs.hotKey.shift);
  EXPECT_EQ(programs.workingFolder, kAllUsersPrograms);
  EXPECT_EQ(programs.iconFile, u"C:\\Program Files\\dayleaf\\dayleaf.exe");
  EXPECT_EQ(programs.iconIndex, 1);
  const platform::Shortcut& startup =
      saved().at(std::u16string(kAllUsersStartup) + u"\\dayleaf.lnk");
  EXPECT_EQ(startup.arguments, u"/p");
  EXPECT_EQ(startup.hotKey.key, 0);
  // The working folder is the shortcut's own folder, without a trailing "\".
  EXPECT_EQ(startup.workingFolder, kAllUsersStartup);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_FALSE(host.isOpen(form));
}

// In the first case both markers exist and the earlier layout wins. In "neither" the all-users
// Programs folder exists, but it is not a marker, so the user's own folders are returned.
TEST_F(LinkMakerFormTest, FoldersFollowTheFirstLayoutFoundElseTheUsersOwn) {
  struct Case {
    const char* name;
    std::vector<std::u16string> existing;
    std::u16string programs;
    std::u16string startup;
  } cases[] = {
      {"first layout",
       {kAllUsersStartup, u"C:\\WINDOWS\\ｽﾀｰﾄ ﾒﾆｭｰ\\ﾌﾟﾛｸﾞﾗﾑ\\ｽﾀｰﾄｱｯﾌﾟ"},
       kAllUsersPrograms,
       kAllUsersStartup},
      // Tested by the long name, written through the short one.
      {"second layout",
       {u"C:\\WINDOWS\\ｽﾀｰﾄ ﾒﾆｭｰ\\ﾌﾟﾛｸﾞﾗﾑ\\ｽﾀｰﾄｱｯﾌﾟ"},
       u"C:\\windows\\ｽﾀｰﾄﾒﾆ~1\\ﾌﾟﾛｸﾞﾗﾑ",
       u"C:\\WINDOWS\\ｽﾀｰﾄﾒﾆ~1\\ﾌﾟﾛｸﾞﾗﾑ\\ｽﾀｰﾄｱｯﾌﾟ"},
      {"neither", {kAllUsersPrograms}, kUserPrograms, kUserStartup},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Replaces the whole set, so no folder from the previous case can select a layout.
    fake.shell->folders = {c.existing.begin(), c.existing.end()};
    const ShortcutFolders folders = form.shortcutFolders();
    EXPECT_EQ(folders.programs, c.programs);
    EXPECT_EQ(folders.startup, c.startup);
  }
}

TEST_F(LinkMakerFormTest, BothBoxesClearedCreatesNothingAndEnds) {
  open();
  host.press(ui::key::kSpace);  // the first box has the focus
  // Both boxes start ticked, so one Space on each clears it, with Tab moving to the second.
  host.press(ui::key::kTab);
  host.press(ui::key::kSpace);
  form.okButton.click();
  EXPECT_TRUE(saved().empty());
  EXPECT_TRUE(host.messages.empty());
  EXPECT_FALSE(host.isOpen(form));
}

// Escape reaches the cancel button through its isCancel flag.
TEST_F(LinkMakerFormTest, CancelCreatesNothing) {
  open();
  host.press(ui::key::kEscape);
  EXPECT_TRUE(saved().empty());
  EXPECT_FALSE(host.isOpen(form));
}

// The missing writer is noticed before any folder is looked up, and that path returns without
// closing.
TEST_F(LinkMakerFormTest, WithoutTheShellsShortcutsItSaysSoAndStaysOpen) {
  fake.withoutShortcutShell();
  open();
  form.okButton.click();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, u"エラー");
  EXPECT_TRUE(host.isOpen(form));
}

// Covers both kinds of failure in one message: Programs has a folder but the save fails, so its
// path is shown, while Startup has no folder and only its name appears.
TEST_F(LinkMakerFormTest, ShortcutsThatCouldNotBeMadeAreNamedBeforeItEnds) {
  fake.shell->knownStartup.reset();
  fake.shortcuts->broken = true;
  open();
  form.okButton.click();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, u"ショートカットを作成できませんでした\r\nプログラムホルダ: " +
                                       std::u16string(kUserPrograms) +
                                       u"\\dayleaf.lnk\r\nスタートアップホルダ");
  EXPECT_EQ(host.messages[0].title, u"エラー");
  EXPECT_FALSE(host.isOpen(form));
}

}  // namespace
}  // namespace setup::linkmaker
