/*
 * Clicks through StartupSetupForm on a headless host, with the Run list, shell and shortcut writer
 * kept in memory. Tests set up the fakes, click buttons and compare the stored Run value, the
 * files and the full list of messages shown. The fake writer puts what it saves among the fake
 * shell's files, so creation and deletion can be checked in the same set. Failures are brought
 * about by the fakes' flags or by taking the writer away.
 */
#include "setup/startreg/startup_setup_form.h"

#include <gtest/gtest.h>

#include "base/text.h"
#include "setup/fake_setup_system.h"
#include "ui/headless/headless_host.h"

namespace setup::startreg {
namespace {

using testing::FakeSystem;

// Also equals the first of the form's usual places for the fake user on drive C:, so it can stand
// for the known folder or for that fallback.
constexpr char16_t kPrograms[] =
    u"C:\\Users\\hanako\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs";
constexpr char16_t kShortcut[] =
    u"C:\\Users\\hanako\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\dayleaf.lnk";
// Written out in full instead of calling logonCommandLine, so a mistake in that function shows up
// as a difference.
constexpr char16_t kRunData[] = u"\"C:\\Program Files\\dayleaf\\dayleaf.exe\" /p";

// Holds the parts of a message that most checks compare; the icon is left out and has to be
// checked on host.messages.
struct Said {
  std::u16string text;
  std::u16string title;
  bool operator==(const Said&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Said.
// UTF-8 makes the Japanese text readable in failure output.
void PrintTo(const Said& s, std::ostream* out) {
  *out << base::toUtf8(s.title) << ": " << base::toUtf8(s.text);
}

// `form` is declared last because it refers to the other two. The constructor body fills the fake
// shell after the form is built, which works because the form looks for folders only when a
// shortcut button is clicked.
class StartupSetupFormTest : public ::testing::Test {
 protected:
  StartupSetupFormTest() {
    fake.shell->knownPrograms = kPrograms;
    fake.shell->folders.insert(kPrograms);
  }
  void open() { host.runMain(form); }
  // Returns everything shown since the test began, oldest first, so a test with two clicks expects
  // both messages.
  std::vector<Said> said() const {
    std::vector<Said> all;
    for (const auto& m : host.messages) all.push_back({m.text, m.title});
    return all;
  }

  FakeSystem fake;
  ui::headless::HeadlessHost host;
  StartupSetupForm form{host, fake.system};
};

// The expected captions follow the order in which the form's header declares its buttons, and the
// focus starts on the first.
TEST_F(StartupSetupFormTest, SevenButtonsInTabOrderAndEscCloses) {
  open();
  std::vector<std::u16string> captions;
  for (const ui::Control* c : form.controls()) captions.push_back(c->text());
  EXPECT_EQ(captions,
            (std::vector<std::u16string>{u"スタートアップへの登録", u"ショートカットの作成",
                                         u"一括登録", u"スタートアップの解除",
                                         u"ショートカットの削除", u"一括の削除", u"終了"}));
  EXPECT_EQ(form.caption(), u"設定");
  EXPECT_EQ(form.focused(), &form.registerButton);
  host.press(ui::key::kEscape);
  EXPECT_FALSE(host.isOpen(form));
}

// The second click writes to the same name, so the list keeps one entry although success is
// announced twice.
TEST_F(StartupSetupFormTest, RegisteringTwiceLeavesOneQuotedRunValue) {
  open();
  form.registerButton.click();
  form.registerButton.click();
  EXPECT_EQ(fake.runList->values,
            (std::map<std::u16string, std::u16string>{{u"dayleaf", kRunData}}));
  const Said registered{u"スタートアップに登録をしました", u"設定"};
  EXPECT_EQ(said(), (std::vector<Said>{registered, registered}));
}

// The folder contains a space and Japanese characters; both must come through unchanged between
// the quotes.
TEST(LogonCommandLine, KeepsAJapaneseFolderWholeInsideTheQuotes) {
  EXPECT_EQ(logonCommandLine(u"D:\\私の道具\\デイリーフ 2\\"),
            u"\"D:\\私の道具\\デイリーフ 2\\dayleaf.exe\" /p");
}

// Removing an absent value succeeds in the fake list, and the form then announces it like a real
// removal.
TEST_F(StartupSetupFormTest, UnregisteringWithoutAValueStillSaysItWasRemoved) {
  open();
  form.unregisterButton.click();
  EXPECT_EQ(said(), (std::vector<Said>{{u"スタートアップを解除しました", u"削除"}}));
}

// The flag makes both set and remove fail, so each click leaves one error and no success message.
TEST_F(StartupSetupFormTest, ARunKeyThatCannotBeWrittenIsReportedNotAnnounced) {
  fake.runList->broken = true;
  open();
  form.registerButton.click();
  form.unregisterButton.click();
  EXPECT_EQ(said(),
            (std::vector<Said>{{u"スタートアップに登録できませんでした", u"エラー"},
                               {u"スタートアップの登録を解除できませんでした", u"エラー"}}));
  EXPECT_EQ(host.messages[0].icon, ui::Icon::Error);
}

TEST_F(StartupSetupFormTest, ShortcutStartsDayleafWithItsHotKeyIconAndProgramsFolder) {
  open();
  form.createShortcutButton.click();
  ASSERT_EQ(fake.shortcuts->saved.size(), 1u);
  // Needs the size check above, since begin() of an empty map must not be dereferenced.
  const auto& [path, shortcut] = *fake.shortcuts->saved.begin();
  EXPECT_EQ(path, kShortcut);
  EXPECT_EQ(shortcut.target, u"C:\\Program Files\\dayleaf\\dayleaf.exe");
  EXPECT_EQ(shortcut.arguments, u"");
  // Here the working folder keeps its trailing "\", unlike in linkmaker's shortcuts.
  EXPECT_EQ(shortcut.workingFolder, std::u16string(kPrograms) + u"\\");
  EXPECT_EQ(shortcut.iconFile, u"C:\\Program Files\\dayleaf\\dayleaf.exe");
  EXPECT_EQ(shortcut.iconIndex, 1);
  EXPECT_EQ(shortcut.hotKey.key, u'G');
  EXPECT_TRUE(shortcut.hotKey.ctrl && shortcut.hotKey.shift && !shortcut.hotKey.alt);
  EXPECT_EQ(shortcut.window, platform::WindowState::Normal);
  EXPECT_EQ(said(), (std::vector<Said>{{u"ショートカットファイルを作成しました", u"設定"}}));
}

// The folder the system knows comes first; the usual places follow in order.
TEST(StartupSetupProgramsFolder, KnownFolderFirstThenTheUsualPlaces) {
  const std::u16string moved = u"E:\\Profiles\\hanako\\Start Menu\\Programs";
  const std::u16string usersPlace = kPrograms;
  const std::u16string allUsersPlace =
      u"C:\\Documents and Settings\\All Users\\スタート メニュー\\プログラム";
  const std::u16string oldPlace = u"C:\\windows\\ｽﾀｰﾄﾒﾆ~1\\ﾌﾟﾛｸﾞﾗﾑ";
  struct Case {
    const char* name;
    std::optional<std::u16string> known;
    std::vector<std::u16string> existing;
    // Empty when no folder should be found and the creation has to fail.
    std::optional<std::u16string> chosen;
  } cases[] = {
      {"moved profile", moved, {moved, usersPlace}, moved},
      {"known folder missing", moved, {allUsersPlace, oldPlace}, allUsersPlace},
      {"no known folder", std::nullopt, {usersPlace, oldPlace}, usersPlace},
      {"only the oldest", std::nullopt, {oldPlace}, oldPlace},
      {"none", std::nullopt, {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh fakes, host and form in each round keep messages and saved files from carrying over
    // into the next case.
    FakeSystem fake;
    fake.shell->knownPrograms = c.known;
    fake.shell->folders.insert(c.existing.begin(), c.existing.end());
    ui::headless::HeadlessHost host;
    StartupSetupForm form(host, fake.system);
    host.runMain(form);
    form.createShortcutButton.click();
    ASSERT_EQ(host.messages.size(), 1u);
    if (c.chosen) {
      // The form adds the "\" itself, so `chosen` is written without one.
      EXPECT_EQ(fake.shortcuts->saved.begin()->first, *c.chosen + u"\\dayleaf.lnk");
      EXPECT_EQ(host.messages[0].text, u"ショートカットファイルを作成しました");
    } else {
      EXPECT_TRUE(fake.shortcuts->saved.empty());
      EXPECT_EQ(host.messages[0].text, u"ショートカットファイルを作成できませんでした");
    }
  }
}

TEST_F(StartupSetupFormTest, WithoutAWindowsFolderNoRelativePlaceIsTried) {
  fake.shell->knownPrograms.reset();
  fake.system.windowsFolder.clear();
  // This is exactly what the last usual place becomes with an empty drive. It is marked as
  // existing so that the test fails if the drive check is dropped.
  fake.shell->folders.insert(u"windows\\ｽﾀｰﾄﾒﾆ~1\\ﾌﾟﾛｸﾞﾗﾑ");
  open();
  form.createShortcutButton.click();
  EXPECT_TRUE(fake.shortcuts->saved.empty());
}

// The Run step's success appears only as the opening words of the shortcut message, not as a
// message of its own.
TEST_F(StartupSetupFormTest, ABatchRegistrationEndsWithOneMessage) {
  open();
  form.registerBothButton.click();
  EXPECT_EQ(fake.runList->values[u"dayleaf"], kRunData);
  EXPECT_TRUE(fake.shell->files.contains(kShortcut));
  EXPECT_EQ(said(), (std::vector<Said>{
                        {u"スタートアップの登録とショートカットファイルを作成しました", u"設定"}}));
  // The batch is over: a single step speaks for itself again.
  form.createShortcutButton.click();
  EXPECT_EQ(said().back().text, u"ショートカットファイルを作成しました");
}

TEST_F(StartupSetupFormTest, ABatchRemovalEndsWithOneMessage) {
  fake.runList->values[u"dayleaf"] = kRunData;
  // Deletion looks in the shell's files, so the shortcut is placed there directly without going
  // through the writer.
  fake.shell->files.insert(kShortcut);
  open();
  form.removeBothButton.click();
  EXPECT_TRUE(fake.runList->values.empty());
  EXPECT_FALSE(fake.shell->files.contains(kShortcut));
  EXPECT_EQ(said(), (std::vector<Said>{
                        {u"スタートアップの解除とショートカットファイルを削除しました", u"削除"}}));
}

// The Run value is gone all the same; the "not found" message carries no prefix, so it does not
// mention that.
TEST_F(StartupSetupFormTest, ABatchRemovalWithoutTheShortcutSaysOnlyThatItIsMissing) {
  fake.runList->values[u"dayleaf"] = kRunData;
  open();
  form.removeBothButton.click();
  EXPECT_TRUE(fake.runList->values.empty());
  EXPECT_EQ(said(), (std::vector<Said>{{u"ショートカットファイルが見つかりません", u"削除"}}));
}

// The failed first step does not stop the second. Its error comes first, then the shortcut message
// without the registration prefix.
TEST_F(StartupSetupFormTest, ABatchWhoseRegistryStepFailedDoesNotClaimIt) {
  fake.runList->broken = true;
  open();
  form.registerBothButton.click();
  EXPECT_EQ(said(), (std::vector<Said>{{u"スタートアップに登録できませんでした", u"エラー"},
                                       {u"ショートカットファイルを作成しました", u"設定"}}));
}

TEST_F(StartupSetupFormTest, AShortcutThatCannotBeSavedOrRemovedIsReported) {
  fake.shortcuts->broken = true;
  // The file has to exist, or the delete click would end at "not found" before reaching the locked
  // removal.
  fake.shell->files.insert(kShortcut);
  fake.shell->filesLocked = true;
  open();
  form.createShortcutButton.click();
  form.deleteShortcutButton.click();
  EXPECT_EQ(said(),
            (std::vector<Said>{{u"ショートカットファイルを作成できませんでした", u"エラー"},
                               {u"ショートカットファイルを削除できませんでした", u"エラー"}}));
}

// Both shortcut steps check for the writer first, even deletion, which would otherwise go through
// the shell. The Run step has already succeeded by then, yet the only message after the batch is
// the missing-shell error.
TEST_F(StartupSetupFormTest, WithoutTheShellsShortcutsTheShortcutStepsStopWithTheirError) {
  fake.withoutShortcutShell();
  open();
  form.registerBothButton.click();
  EXPECT_EQ(fake.runList->values[u"dayleaf"], kRunData);  // the registry step has run
  form.deleteShortcutButton.click();
  const Said noShell{u"Windows Scripting Hostがインストールされていません", u"エラー"};
  EXPECT_EQ(said(), (std::vector<Said>{noShell, noShell}));
}

// The first click finds the folder without the file, the second finds no folder; the user sees the
// same message for both.
TEST_F(StartupSetupFormTest, DeletingAMissingShortcutSaysItIsNotFound) {
  open();
  form.deleteShortcutButton.click();
  fake.shell->folders.clear();  // no Programs folder at all
  form.deleteShortcutButton.click();
  const Said missing{u"ショートカットファイルが見つかりません", u"削除"};
  EXPECT_EQ(said(), (std::vector<Said>{missing, missing}));
}

}  // namespace
}  // namespace setup::startreg
