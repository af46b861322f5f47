// The mail window opened with F4 from the main window, sending through the
// real mail library to a real SMTP server on loopback.
#include "app/netsync/mail_form.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "app/main/main_form_fixture.h"
#include "app/netsync/mail_menu.h"
#include "test_smtp_server.h"

namespace app::netsync::testing {
namespace {

namespace fs = std::filesystem;
using netsync::MailForm;
using testing_smtp::DecodedMail;
using testing_smtp::TestSmtpServer;

const ui::KeyChord kOpenMail = ui::plain(ui::key::function(4));

// Fixture of the tests below: one SMTP server serves the whole suite, while each test starts its
// own main window. Because mails pile up on that server, tests compare the count before and after
// a send.
class MailWindowTest : public main::testing::MainFormTest {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps two test runs on one machine from sharing a folder.
    serverFolder_ = fs::temp_directory_path() / ("dayleaf_mail_smtp_" + std::to_string(getpid()));
    server_ = new TestSmtpServer(serverFolder_);
  }
  static void TearDownTestSuite() {
    delete server_;
    std::error_code ignored;
    fs::remove_all(serverFolder_, ignored);
  }

  void SetUp() override {
    ASSERT_TRUE(server_->running()) << "the test SMTP server did not start";
    // Points the library's test build at the server's certificate authority, which the starttls
    // test needs.
    setenv("BSMTP_CA_FILE", server_->caFile().c_str(), 1);
  }
  void TearDown() override { unsetenv("BSMTP_CA_FILE"); }

  void startWithMail(std::u16string library = base::fromUtf8(SMTP_LIBRARY_FILE)) {
    start();
    netsync::connectMail(form->seam(features), *application, std::move(library));
    // Discards what the start spoke, so a test sees only the speech that follows.
    said();
  }

  // Presses F4 in the main window; `script` runs while the mail window is shown.
  void openMail(const std::function<void(MailForm&)>& script) {
    ui::headless::openWindow<MailForm>(host, [&] { host.press(kOpenMail); }, script);
  }

  // Fills the three address boxes, the subject and the body as typed.
  void fill(MailForm& f, const std::u16string& recipient = u"bob@example.org") {
    f.serverBox.setText(base::fromUtf8(server_->address("plain")));
    f.recipientBox.setText(recipient);
    f.senderBox.setText(u"alice@example.com");
    f.subjectBox.setText(u"会議の件");
    // A line holding a single dot ends the message in SMTP, so this body checks that the dot is
    // escaped on the way and restored.
    f.bodyBox.setText(u"明日の会議は10時からです。\r\n.\r\nよろしく");
  }

  void clickSend(MailForm& f) {
    f.sendButton.focus();
    // Drops what focusing the button spoke; the Space key then presses it as a user would.
    said();
    host.press(ui::key::kSpace);
  }

  void writeBook(const char* name, const std::u16string& lines) {
    ASSERT_TRUE(base::writeText(appPath(name), lines));
  }
  std::vector<std::u16string> book(const char* name) const {
    // A missing file reads as one "(missing)" entry, which tells it apart from an empty book.
    return base::readLines(appPath(name)).value_or(std::vector<std::u16string>{u"(missing)"});
  }

  static fs::path serverFolder_;
  static TestSmtpServer* server_;
};

fs::path MailWindowTest::serverFolder_;
TestSmtpServer* MailWindowTest::server_ = nullptr;

// Opens with two servers, one recipient and no sender file, then compares the speech of each field
// on entry.
TEST_F(MailWindowTest, OpensWithTheRememberedListsAndSpeaksEachBox) {
  writeBook("sbook.dat", u"smtp.example.com\r\nmail.example.net:25\r\n");
  writeBook("ybook.dat", u"bob@example.org\r\n");
  startWithMail();
  openMail([&](MailForm& f) {
    EXPECT_EQ(f.caption(), u"SMTP");
    EXPECT_EQ(f.serverBox.items(),
              (std::vector<std::u16string>{u"", u"smtp.example.com", u"mail.example.net:25"}));
    EXPECT_EQ(f.recipientBox.items(), (std::vector<std::u16string>{u"", u"bob@example.org"}));
    EXPECT_EQ(f.senderBox.items(), (std::vector<std::u16string>{u""}));
    for (const ui::ComboBox* box : {&f.serverBox, &f.recipientBox, &f.senderBox}) {
      EXPECT_EQ(box->selectedIndex(), 0);
    }
    EXPECT_EQ(host.focused(), &f.serverBox);
    EXPECT_EQ(said(),
              (std::vector<std::u16string>{u"smtpサーバー名の\r\n選択\r\nまたは文字入力\r\n"}));

    // Index 0 is the blank item, so 1 picks the first remembered server.
    f.serverBox.setSelectedIndex(1);
    // Filled so that the cases below show the subject staying unspoken while the body text is
    // read.
    f.subjectBox.setText(u"件名は読まない");
    f.bodyBox.setText(u"本文は読む");
    struct Case {
      ui::Control* control;
      std::u16string speech;
    };
    const Case cases[] = {
        {&f.serverBox, u"smtpサーバー名の\r\n選択\r\nまたは文字入力\r\nsmtp.example.com"},
        {&f.recipientBox, u"宛先のアドレスの\r\n選択\r\nまたは文字入力\r\n"},
        {&f.senderBox, u"差出人アドレスの\r\n選択\r\nまたは文字入力\r\n"},
        {&f.attachmentBox, u"添付ファイル名の\r\n文字入力\r\n"},
        {&f.subjectBox, u"件名の\r\n文字入力\r\n"},
        {&f.bodyBox, u"本文の\r\n文字入力\r\n本文は読む"},
        {&f.statusBox, u"状態\r\n"},
    };
    // Moves the focus away from the boxes first, so that focusing the first case is a real change.
    f.closeButton.focus();
    said();
    for (const Case& c : cases) {
      c.control->focus();
      EXPECT_EQ(said(), (std::vector<std::u16string>{c.speech})) << base::toUtf8(c.speech);
    }
    EXPECT_TRUE(f.statusBox.readOnly());
    // Escape works from the status box too, since the close button is the cancel button.
    host.press(ui::key::kEscape);
    EXPECT_FALSE(host.isOpen(f));
  });
}

// The cases build on one another: each change fills the field the previous refusal named, so the
// next check in the order is the one that fails.
TEST_F(MailWindowTest, MissingFieldsAreRefusedInOrderAndNothingIsSent) {
  startWithMail();
  const size_t before = server_->received("plain").size();
  openMail([&](MailForm& f) {
    struct Case {
      std::function<void()> change;
      std::u16string message;
    };
    const Case cases[] = {
        {[] {}, u"smtpサーバー名がありません"},
        {[&] { f.serverBox.setText(base::fromUtf8(server_->address("plain"))); },
         u"宛先がありません"},
        {[&] { f.recipientBox.setText(u"bob@example.org"); }, u"差出人のアドレスがありません"},
        {[&] {
           f.senderBox.setText(u"alice@example.com");
           // All three addresses are filled by now, so only the missing attachment is left to
           // refuse.
           f.attachmentBox.setText(appPath("none.txt"));
         },
         u"指定されたファイルが見つかりません"},
    };
    for (const Case& c : cases) {
      c.change();
      host.messages.clear();
      clickSend(f);
      ASSERT_EQ(host.messages.size(), 1u);
      EXPECT_EQ(host.messages[0].text, c.message);
      EXPECT_EQ(host.messages[0].buttons, ui::Buttons::Ok);
      EXPECT_TRUE(host.isOpen(f));
    }
    f.closeButton.click();
  });
  EXPECT_EQ(server_->received("plain").size(), before);
  EXPECT_FALSE(base::fileExists(appPath("sbook.dat")));
}

TEST_F(MailWindowTest, SentMailIsSpokenAndPutsTheAddressesFirst) {
  writeBook("ybook.dat", u"carol@example.com\r\nbob@example.org\r\n");
  writeBook("mbook.dat", u"alice@example.com\r\n");
  std::ofstream(fs::path(base::toUtf8(appPath("添付.txt"))), std::ios::binary) << "attached\r\n";
  startWithMail();
  const size_t before = server_->received("plain").size();
  openMail([&](MailForm& f) {
    fill(f);
    // Index 2 counts the blank item at 0 and carol at 1.
    f.recipientBox.setSelectedIndex(2);  // bob, chosen from the list
    f.senderBox.setSelectedIndex(1);
    host.saveFiles.push_back(appPath("添付.txt"));
    f.browseButton.click();
    EXPECT_EQ(f.attachmentBox.text(), appPath("添付.txt"));
    clickSend(f);
    EXPECT_FALSE(host.isOpen(f));
  });
  // Then the main window has the focus back and reads the date.
  const std::vector<std::u16string> spoken = said();
  ASSERT_FALSE(spoken.empty());
  EXPECT_EQ(spoken.front(), u"送信成功");
  const std::u16string server = base::fromUtf8(server_->address("plain"));
  EXPECT_EQ(book("sbook.dat"), (std::vector<std::u16string>{server}));
  // Bob was second and goes first without his older entry being removed, so he stands twice.
  EXPECT_EQ(book("ybook.dat"), (std::vector<std::u16string>{
                                   u"bob@example.org", u"carol@example.com", u"bob@example.org"}));
  EXPECT_EQ(book("mbook.dat"),
            (std::vector<std::u16string>{u"alice@example.com", u"alice@example.com"}));

  const auto mails = server_->received("plain");
  ASSERT_EQ(mails.size(), before + 1);
  const DecodedMail mail(mails.back().file);
  EXPECT_EQ(mail["to"], "bob@example.org");
  EXPECT_EQ(mail["subject"], "会議の件");
  // The line breaks are compared as plain newlines; the lone dot comes through unchanged.
  EXPECT_EQ(mail["body"], "明日の会議は10時からです。\n.\nよろしく");
  EXPECT_EQ(mail["attachment-name"], "添付.txt");
  // The hex is the ten bytes of "attached" with its CR and LF, so the file arrives byte for byte.
  EXPECT_EQ(mail["attachment-hex"], "61747461636865640d0a");
}

// Each round opens a new window, which reads back the books the previous one saved, so the limit
// is tested through the files.
TEST_F(MailWindowTest, SixtySendsKeepTheFiftyMostRecentRecipients) {
  startWithMail();
  for (int n = 1; n <= 60; ++n) {
    openMail([&](MailForm& f) {
      fill(f, u"to" + base::toText(n) + u"@example.org");
      f.sendButton.click();
    });
  }
  const std::vector<std::u16string> recipients = book("ybook.dat");
  ASSERT_EQ(recipients.size(), 50u);
  EXPECT_EQ(recipients.front(), u"to60@example.org");
  // Sixty sends less the fifty kept drop to1 up to to10, leaving to11 as the oldest.
  EXPECT_EQ(recipients.back(), u"to11@example.org");
  // The server and the sender are the same each time, and the repeats still fill the ten places,
  // since entries are not merged.
  EXPECT_EQ(book("sbook.dat").size(), 10u);
  EXPECT_EQ(book("mbook.dat").size(), 10u);
}

TEST_F(MailWindowTest, AFailedSendKeepsTheWindowWithTheFocusOnTheStatus) {
  writeBook("ybook.dat", u"bob@example.org\r\n");
  startWithMail();
  openMail([&](MailForm& f) {
    // The server is expected to turn this recipient down with a 550 reply.
    fill(f, u"refused@example.org");
    clickSend(f);
    ASSERT_TRUE(host.isOpen(f));
    EXPECT_TRUE(f.statusBox.text().starts_with(u"サーバーが宛先を受け付けません: 550"))
        << base::toUtf8(f.statusBox.text());
    EXPECT_EQ(host.focused(), &f.statusBox);
    // Focusing the status box is what speaks the error, once, with its label before it.
    EXPECT_EQ(said(), (std::vector<std::u16string>{u"状態\r\n" + f.statusBox.text()}));
    EXPECT_EQ(f.recipientBox.text(), u"refused@example.org");  // everything as typed
    EXPECT_EQ(f.subjectBox.text(), u"会議の件");

    // The next send empties the status box first.
    f.recipientBox.setText(u"bob@example.org");
    // Nothing is expected to listen on port 1 of the loopback, so the connection itself fails.
    f.serverBox.setText(u"127.0.0.1:1");
    clickSend(f);
    EXPECT_TRUE(f.statusBox.text().starts_with(u"smtpサーバーに接続できません"));
    f.closeButton.click();
  });
  EXPECT_EQ(book("ybook.dat"), (std::vector<std::u16string>{u"bob@example.org"}));
  EXPECT_FALSE(base::fileExists(appPath("sbook.dat")));
}

TEST_F(MailWindowTest, AMissingLibraryIsReportedInTheStatusBox) {
  // The path names no library, yet the window opens: loading is only tried at the send.
  startWithMail(appPath("libbsmtp.so"));
  openMail([&](MailForm& f) {
    fill(f);
    clickSend(f);
    EXPECT_TRUE(f.statusBox.text().starts_with(appPath("libbsmtp.so") + u" を読み込めません"))
        << base::toUtf8(f.statusBox.text());
    EXPECT_EQ(host.focused(), &f.statusBox);
    f.closeButton.click();
  });
}

TEST_F(MailWindowTest, APasswordIsAskedForEachTimeAndNeverKeptHere) {
  startWithMail();
  // Sends once with one queued answer to the password prompt and returns the status text, or
  // "(sent)" if the window closed; nullopt stands for a cancelled prompt.
  const auto sendWithLogin = [&](std::optional<std::u16string> password) {
    std::u16string status;
    host.inputs.push_back(std::move(password));
    openMail([&](MailForm& f) {
      fill(f);
      f.serverBox.setText(base::fromUtf8(server_->address("starttls")));
      clickSend(f);
      status = host.isOpen(f) ? f.statusBox.text() : u"(sent)";
      // A failed send leaves the window open, so the script closes it to let openMail return.
      if (host.isOpen(f)) f.closeButton.click();
    });
    return status;
  };
  EXPECT_EQ(sendWithLogin(u"correct horse"), u"(sent)");
  EXPECT_EQ(sendWithLogin(u"correct horse"), u"(sent)");
  EXPECT_EQ(host.passwordPrompts.size(), 2u);  // asked again: nothing was remembered
  EXPECT_NE(host.passwordPrompts[0].find(u"alice@example.com のパスワードを入力して下さい"),
            std::u16string::npos);
  EXPECT_EQ(sendWithLogin(std::nullopt), u"パスワードが入力されなかったため送信しませんでした");
  EXPECT_TRUE(sendWithLogin(u"wrong").starts_with(u"認証に失敗しました: 535"));
  // Two passwords were accepted above, and still no password file was written.
  EXPECT_FALSE(base::fileExists(appPath("smtppass.dat")));
}

// Uses a library with only the basic send function; the mail must still go through.
TEST_F(MailWindowTest, ALibraryWithSendMailAloneSends) {
  startWithMail(base::fromUtf8(PLAIN_SMTP_LIBRARY_FILE));
  const size_t before = server_->received("plain").size();
  openMail([&](MailForm& f) {
    fill(f);
    f.subjectBox.setText(u"plain");
    f.bodyBox.setText(u"sent without our extra export");
    clickSend(f);
    EXPECT_FALSE(host.isOpen(f)) << base::toUtf8(f.statusBox.text());
  });
  EXPECT_EQ(server_->received("plain").size(), before + 1);
}

TEST_F(MailWindowTest, TheShippedLibraryTrustsNoAuthorityNamedInTheEnvironment) {
  // BSMTP_CA_FILE names the test server's authority (SetUp): only the test
  // build of the library takes it.
  startWithMail(base::fromUtf8(SHIPPED_SMTP_LIBRARY_FILE));
  openMail([&](MailForm& f) {
    fill(f);
    f.serverBox.setText(base::fromUtf8(server_->address("starttls_open")));
    clickSend(f);
    ASSERT_TRUE(host.isOpen(f));
    // The expected error comes from the certificate check, so the variable set in SetUp had no
    // effect on this library.
    EXPECT_TRUE(f.statusBox.text().starts_with(u"サーバーの証明書を確認できません"))
        << base::toUtf8(f.statusBox.text());
    f.closeButton.click();
  });
}

TEST_F(MailWindowTest, ASlowServerIsAnnouncedAndTheBooksGetWhatWasSent) {
  startWithMail();
  const size_t before = server_->received("slow_final").size();
  openMail([&](MailForm& f) {
    fill(f);
    f.serverBox.setText(base::fromUtf8(server_->address("slow_final")));
    // Shortened from 15 seconds so that the notice ticks before the slow reply arrives.
    f.stillAnsweringTimer.setInterval(300);
    // The user types on while the server takes its time.
    ui::Timer typing(f, u"typing");
    typing.setInterval(100);
    // Runs inside the send's wait and overwrites both boxes after their texts were taken.
    typing.onTick = [&] {
      f.recipientBox.setText(u"typed.later@example.org");
      f.serverBox.setText(u"typed.later.example.org");
    };
    typing.setEnabled(true);
    clickSend(f);
    typing.setEnabled(false);
    EXPECT_FALSE(host.isOpen(f)) << base::toUtf8(f.statusBox.text());
  });
  const std::vector<std::u16string> spoken = said();
  // Searched for rather than compared in order, since the notice may be spoken several times and
  // the main window speaks afterwards.
  EXPECT_NE(std::ranges::find(spoken, u"送信中です。サーバーの応答を待っています"), spoken.end());
  EXPECT_NE(std::ranges::find(spoken, u"送信成功"), spoken.end());
  const auto mails = server_->received("slow_final");
  ASSERT_EQ(mails.size(), before + 1);
  EXPECT_EQ(DecodedMail(mails.back().file)["to"], "bob@example.org");
  // The books hold the addresses that were sent, not those typed during the wait.
  EXPECT_EQ(book("ybook.dat"), (std::vector<std::u16string>{u"bob@example.org"}));
  EXPECT_EQ(book("sbook.dat"),
            (std::vector<std::u16string>{base::fromUtf8(server_->address("slow_final"))}));
}

TEST_F(MailWindowTest, TheAttachmentIsAnExistingFileChosenInTheDialog) {
  std::ofstream(fs::path(base::toUtf8(appPath("a.txt")))) << "a";
  startWithMail();
  openMail([&](MailForm& f) {
    // The dialog answers are used up in this order, one for each click.
    host.saveFiles = {std::nullopt, appPath("missing.txt"), appPath("a.txt")};
    f.browseButton.click();  // cancelled
    EXPECT_EQ(f.attachmentBox.text(), u"");
    f.browseButton.click();  // no such file
    EXPECT_EQ(f.attachmentBox.text(), u"");
    f.browseButton.click();
    EXPECT_EQ(f.attachmentBox.text(), appPath("a.txt"));
    EXPECT_EQ(host.fileDialogs.back().title, u"添付ファイルの参照");
    f.closeButton.click();
  });
}

}  // namespace
}  // namespace app::netsync::testing
