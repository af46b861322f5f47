// The library's exports against a real SMTP server on loopback (aiosmtpd):
// what the server received, and how each kind of failure is reported.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "base/ansi_codec.h"
#include "base/text.h"
#include "bsmtp/bsmtp.h"
#include "bsmtp/mail_sender.h"
#include "test_smtp_server.h"

namespace {

namespace fs = std::filesystem;
using testing_smtp::DecodedMail;
using testing_smtp::MisbehavingListener;
using testing_smtp::TestSmtpServer;

// UTF-8 source text as the caller passes it: in the ANSI code page.
std::string ansi(std::string_view utf8) {
  // For texts the code page can hold; a text with emoji is passed as marked UTF-8 instead.
  return base::utf16ToAnsi(base::fromUtf8(utf8)).value();
}

// A login callback that answers from a script and records what it was asked.
struct Login {
  // Without a value the callback returns 0, as when the user gives no password.
  std::optional<std::string> password;
  int asked = 0;
  std::string askedServer, askedLogin;
  // One entry for each verdict reported; it stays empty when no login was tried.
  std::vector<int> results;

  static int BSMTP_CALL ask(void* context, const char* server, const char* login, char* out,
                            int capacity) {
    auto& self = *static_cast<Login*>(context);
    // Counted before the password is looked at, so asked == 0 proves that the callback was not
    // called at all.
    ++self.asked;
    self.askedServer = server;
    self.askedLogin = login;
    // The terminating NUL must fit too: the 13 characters of "correct horse" need a capacity of at
    // least 14.
    if (!self.password || static_cast<int>(self.password->size()) >= capacity) return 0;
    std::memcpy(out, self.password->c_str(), self.password->size() + 1);
    return 1;
  }
  static void BSMTP_CALL result(void* context, int accepted) {
    static_cast<Login*>(context)->results.push_back(accepted);
  }
};

// One server serves the whole suite, while the environment and the login handler are set up afresh
// for each test. Received mails pile up from test to test, so a test either uses a server kind of
// its own, looks at the newest mail, or compares counts before and after.
class SmtpServerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps test runs at the same time out of each other's folder.
    folder_ = fs::temp_directory_path() / ("bsmtp_test_" + std::to_string(getpid()));
    server_ = new TestSmtpServer(folder_);
  }
  static void TearDownTestSuite() {
    delete server_;
    // With an error_code, remove_all reports a failure there instead of throwing, so a failed
    // cleanup does not fail the suite.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running without a server.
    ASSERT_TRUE(server_->running()) << "the test SMTP server did not start";
    setenv("BSMTP_CA_FILE", server_->caFile().c_str(), 1);
    setenv("BSMTP_TIMEOUT_MS", "5000", 1);
    // The library gets a pointer to this fixture's login. Tests reset it by assignment, which
    // keeps the address valid, and TearDown must take the handler away before the fixture is
    // destroyed.
    SetLoginHandler(&Login::ask, &Login::result, &login);
  }
  void TearDown() override {
    SetLoginHandler(nullptr, nullptr, nullptr);
    unsetenv("BSMTP_CA_FILE");
    unsetenv("BSMTP_TIMEOUT_MS");
  }

  // Returns what SendMail says: empty on success, otherwise the error text in the ANSI code page.
  // The defaults make up a valid mail, so a test names just what it is about.
  std::string send(const std::string& server, const std::string& recipient = "to@example.com",
                   const std::string& sender = "alice@example.com",
                   const std::string& subject = "hello", const std::string& body = "body\r\n",
                   const std::string& attachment = "") {
    return SendMail(server.c_str(), recipient.c_str(), sender.c_str(), subject.c_str(),
                    body.c_str(), attachment.c_str());
  }

  static fs::path folder_;
  static TestSmtpServer* server_;
  // A new one for each test, since gtest builds a new fixture object every time; the two static
  // members outlive them.
  Login login;
};

fs::path SmtpServerTest::folder_;
TestSmtpServer* SmtpServerTest::server_ = nullptr;

TEST_F(SmtpServerTest, PlainRelayReceivesTheWholeMessage) {
  const fs::path attachment = folder_ / "写真.bin";
  // The length is given because the data starts with a NUL, where a plain C string would end: 4 +
  // 7 + 5 = 16 bytes.
  const std::string bytes("\x00\x01\xfe\xff binary\r\n.\r\n", 16);
  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // sent.
  std::ofstream(attachment, std::ios::binary) << bytes;

  // The body has a line that starts with a dot and one that is a lone dot. Sent as they stand, the
  // first would lose its dot and the second would end the message early.
  const std::string result = send(
      server_->address("plain"), "bob@example.org", "alice@example.com", ansi("来週の会議について"),
      ansi("本文です。\r\n.で始まる行\r\n.\r\n最後の行"), ansi(attachment.string()));
  ASSERT_EQ(result, "");

  const auto mails = server_->received("plain");
  // Exactly one, because this test is the first in the file to deliver to "plain"; the later ones
  // take the newest mail.
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_NE(mails[0].envelope.find("MAIL FROM alice@example.com\n"), std::string::npos);
  EXPECT_NE(mails[0].envelope.find("RCPT TO bob@example.org\n"), std::string::npos);
  const DecodedMail mail(mails[0].file);
  EXPECT_EQ(mail["from"], "alice@example.com");
  EXPECT_EQ(mail["to"], "bob@example.org");
  EXPECT_EQ(mail["subject"], "来週の会議について");
  // The line end before a MIME boundary belongs to the boundary.
  EXPECT_EQ(mail["body"], "本文です。\n.で始まる行\n.\n最後の行");
  EXPECT_FALSE(mail["date"].empty());
  // The recipient is at example.org, so this domain comes from the sender.
  EXPECT_TRUE(mail["message-id"].ends_with("@example.com>")) << mail["message-id"];
  EXPECT_EQ(mail["attachment-name"], "写真.bin");
  EXPECT_EQ(mail["attachment-hex"], "0001feff2062696e6172790d0a2e0d0a");
  EXPECT_EQ(login.asked, 0) << "a relay that asks for no login gets no password";
}

TEST_F(SmtpServerTest, TextsOutsideTheCodePageGoAsUtf8) {
  // The UTF-8 byte order mark tells the library that a text is not in the code page. It must not
  // reach the mail, as the expected texts below show.
  const std::string mark = "\xEF\xBB\xBF";
  ASSERT_EQ(send(server_->address("plain"), "to@example.com", "alice@example.com", mark + "寿司 🍣",
                 mark + "😀\r\n"),
            "");
  const auto mails = server_->received("plain");
  ASSERT_FALSE(mails.empty());
  const DecodedMail mail(mails.back().file);
  EXPECT_EQ(mail["subject"], "寿司 🍣");
  EXPECT_EQ(mail["body"], "😀\n");
}

TEST_F(SmtpServerTest, LongSubjectsAndFileNamesArriveWhole) {
  std::string name;
  for (int i = 0; i < 20; ++i) name += "会議資料";  // 80 characters, what Linux allows
  // In UTF-8 the 80 characters take 240 bytes, and the ending brings the name to 244, below the
  // 255 that Linux allows.
  name += ".pdf";
  // A path built from char8_t text is read as UTF-8, whatever the locale.
  const fs::path attachment = folder_ / fs::path(std::u8string(name.begin(), name.end()));
  std::ofstream(attachment, std::ios::binary) << "pdf";
  // The 200 letters without a space offer no natural place to fold the header, and the Japanese
  // part needs encoding; both must come back unchanged.
  const std::string subject = name + " についての長い件名 " + std::string(200, 'a');
  ASSERT_EQ(send(server_->address("plain"), "to@example.com", "alice@example.com", ansi(subject),
                 "b\r\n", ansi(attachment.string())),
            "");
  const auto mails = server_->received("plain");
  ASSERT_FALSE(mails.empty());
  const DecodedMail mail(mails.back().file);
  EXPECT_EQ(mail["subject"], subject);
  EXPECT_EQ(mail["attachment-name"], name);
}

TEST_F(SmtpServerTest, StartTlsThenLogin) {
  login.password = "correct horse";
  ASSERT_EQ(send(server_->address("starttls")), "");
  EXPECT_EQ(login.asked, 1);
  EXPECT_EQ(login.askedLogin, "alice@example.com");  // the sender logs in
  // The callback is given the address as the caller wrote it, port included.
  EXPECT_EQ(login.askedServer, server_->address("starttls"));
  EXPECT_EQ(login.results, std::vector<int>{1});
  const auto mails = server_->received("starttls");
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_EQ(DecodedMail(mails[0].file)["subject"], "hello");
}

TEST_F(SmtpServerTest, ImplicitTlsWithALoginOfItsOwn) {
  // Port 465 is not free for a test: the steps SendMail takes for it, on the
  // test server's port.
  const bsmtp::ServerAddress server{"127.0.0.1", server_->port("implicit_tls"), "bob"};
  ASSERT_FALSE(server.implicitTls());
  bsmtp::TransportOptions options;
  options.extraCaFile = server_->caFile().string();
  std::string error;
  const auto transport = bsmtp::connectTransport(server.host, server.port, options, error);
  ASSERT_NE(transport, nullptr) << error;
  // TLS starts before the greeting is read, so runSession gets a transport that is already
  // encrypted.
  ASSERT_TRUE(transport->startTls(server.host)) << transport->error();
  std::string asked;
  bsmtp::LoginHandler handler;
  handler.askPassword = [&](const std::string&, const std::string& user) {
    asked = user;
    return std::optional<std::string>("battery staple");
  };
  const bsmtp::MailContent content{"alice@example.com", "to@example.com", "s", "b", {}};
  EXPECT_EQ(bsmtp::runSession(*transport, server, content, bsmtp::newStamp("a@x", "b"), handler),
            "");
  // The login named in the server address goes before the sender's address, which is used when
  // there is none, as in StartTlsThenLogin.
  EXPECT_EQ(asked, "bob");
  EXPECT_EQ(server_->received("implicit_tls").size(), 1u);
}

TEST_F(SmtpServerTest, StartTlsWithoutLogin) {
  ASSERT_EQ(send(server_->address("starttls_open"), "to@example.com", "a@example.com", "s",
                 ansi("日本語の本文\r\n")),
            "");
  const auto mails = server_->received("starttls_open");
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_EQ(DecodedMail(mails[0].file)["body"], "日本語の本文\n");
  // The server offers a login it does not need: the password is asked for
  // before MAIL, and the mail goes without one when none is given.
  EXPECT_EQ(login.asked, 1);
  EXPECT_EQ(login.results, std::vector<int>{});

  // A caller without a login handler (the plain SendMail) is never asked.
  SetLoginHandler(nullptr, nullptr, nullptr);
  // Sets the count back to zero; the first send has already raised it to 1.
  login = Login();
  ASSERT_EQ(send(server_->address("starttls_open")), "");
  EXPECT_EQ(login.asked, 0);
}

// Runs each way to fail through SendMail and checks two things: the error text holds the expected
// part, and the number of mails the server took has not changed.
TEST_F(SmtpServerTest, FailuresAreReportedAndSendNothing) {
  MisbehavingListener silent(MisbehavingListener::Behaviour::Silent);
  MisbehavingListener closing(MisbehavingListener::Behaviour::Closing);
  struct Case {
    const char* what;
    std::string server;
    std::string recipient;
    std::string subject;
    // Empty when the user gives none; the callback then returns 0.
    std::optional<std::string> password;
    std::string attachment;
    std::string_view expected;  // part of the error text (UTF-8)
    const char* kind;           // the server kind that must not have taken anything
  };
  // The rows cover refusals by the server, TLS and certificate trouble, and input that is turned
  // down for its form. A line break in the subject, for example, would otherwise start a Bcc
  // header of its own. The rows for the closing listener and for port 1 do not reach the test
  // server, so the count of "plain" must just stay as it was.
  const Case cases[] = {
      {"refused recipient",
       server_->address("plain"),
       "refused@example.com",
       "s",
       {},
       "",
       "サーバーが宛先を受け付けません: 550",
       "plain"},
      {"wrong password", server_->address("starttls"), "to@example.com", "s", "wrong", "",
       "認証に失敗しました: 535", "starttls"},
      {"no password given",
       server_->address("starttls"),
       "to@example.com",
       "s",
       {},
       "",
       "パスワードが入力されなかったため送信しませんでした",
       "starttls"},
      {"login without TLS", server_->address("plain_auth"), "to@example.com", "s", "x", "",
       "暗号化されていない接続ではパスワードを送りません", "plain_auth"},
      {"certificate for another name",
       server_->address("wrong_name"),
       "to@example.com",
       "s",
       {},
       "",
       "サーバーの証明書を確認できません",
       "wrong_name"},
      {"self-signed certificate",
       server_->address("untrusted"),
       "to@example.com",
       "s",
       {},
       "",
       "サーバーの証明書を確認できません",
       "untrusted"},
      {"connection closed",
       closing.address(),
       "to@example.com",
       "s",
       {},
       "",
       "サーバーが接続を切りました",
       "plain"},
      {"line break in the subject",
       server_->address("plain"),
       "to@example.com",
       "s\r\nBcc: x@example.com",
       {},
       "",
       "改行は使えません",
       "plain"},
      {"bad recipient",
       server_->address("plain"),
       "to@example.com>",
       "s",
       {},
       "",
       "宛先のアドレスが正しくありません",
       "plain"},
      {"missing attachment",
       server_->address("plain"),
       "to@example.com",
       "s",
       {},
       (folder_ / "none.bin").string(),
       "添付ファイルを読めません",
       "plain"},
      {"nobody listens",
       "127.0.0.1:1",
       "to@example.com",
       "s",
       {},
       "",
       "smtpサーバーに接続できません: 127.0.0.1:1",
       "plain"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    login = Login();
    login.password = c.password;
    // Earlier tests have left mails at the same server, so the difference counts, not the total.
    const size_t before = server_->received(c.kind).size();
    const std::string result =
        send(c.server, c.recipient, "alice@example.com", c.subject, "body\r\n", c.attachment);
    // Error texts come back in the code page, while the expected ones are UTF-8 source text.
    const std::string text = base::toUtf8(base::ansiToUtf16(result));
    EXPECT_NE(text.find(c.expected), std::string::npos) << text;
    EXPECT_EQ(server_->received(c.kind).size(), before);
  }
  EXPECT_EQ(login.results, std::vector<int>{});  // the last case asked nobody

  // The table checked the error text for this server; here the point is that the callback is not
  // even called.
  login = Login();
  login.password = "x";
  (void)send(server_->address("plain_auth"));
  EXPECT_EQ(login.asked, 0) << "no password is asked for where it would go in the clear";
}

TEST_F(SmtpServerTest, LogsInBeforeAServerThatRefusesStrangersAtTheRecipient) {
  struct Case {
    const char* kind;
    std::string_view refusal;  // the server's reply without a login
  };
  // The two kinds refuse with different codes, 530 and 554, and a login must get the mail through
  // in both cases.
  const Case cases[] = {{"rcpt_login", "530 5.7.0 Authentication required"},
                        {"relay_denied", "554 5.7.1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    login = Login();
    login.password = "correct horse";
    ASSERT_EQ(send(server_->address(c.kind)), "");
    EXPECT_EQ(login.asked, 1);
    EXPECT_EQ(login.results, std::vector<int>{1});
    EXPECT_EQ(server_->received(c.kind).size(), 1u);

    // Without a password the server's own refusal is told.
    login = Login();
    // The text must hold both parts: that no password was given, and the server's reply.
    const std::string text = base::toUtf8(base::ansiToUtf16(send(server_->address(c.kind))));
    EXPECT_TRUE(text.starts_with("パスワードが入力されなかったため送信しませんでした")) << text;
    EXPECT_NE(text.find(c.refusal), std::string::npos) << text;
    // Still the one mail from the send with a password.
    EXPECT_EQ(server_->received(c.kind).size(), 1u);
  }
}

TEST_F(SmtpServerTest, TheReplyAfterTheDataGetsTheLongestWait) {
  const bsmtp::ServerAddress server{"127.0.0.1", server_->port("slow_final"), ""};
  const bsmtp::MailContent content{"alice@example.com", "to@example.com", "s", "b", {}};
  // Connects anew for each call and gives back the error text, or an empty string when the mail
  // was taken; the final wait is the one thing that varies.
  auto sendWith = [&](int finalReplyMs) {
    bsmtp::TransportOptions options;
    std::string error;
    const auto transport = bsmtp::connectTransport(server.host, server.port, options, error);
    if (transport == nullptr) return error;
    // Every other wait is far shorter than the server's delay.
    const bsmtp::StageTimeouts timeouts{300, 300, 300, 300, finalReplyMs};
    return bsmtp::runSession(*transport, server, content, bsmtp::newStamp("a@x", "b"), {},
                             timeouts);
  };
  EXPECT_EQ(sendWith(10000), "");
  EXPECT_EQ(server_->received("slow_final").size(), 1u);

  // Given up on too soon, the user hears that the mail may have arrived.
  const std::string text = sendWith(300);
  // Once the whole message is out, a missing reply does not tell whether the server took it, hence
  // the addition that ASilentServerTimesOut does not expect.
  EXPECT_EQ(text, "サーバーの応答がタイムアウトしました (メールは届いている可能性があります)");
}

TEST_F(SmtpServerTest, AConnectionDroppedInTheDataIsReported) {
  // Big enough that the server resets the connection while it is written.
  const fs::path attachment = folder_ / "big.bin";
  std::ofstream(attachment, std::ios::binary) << std::string(8 * 1024 * 1024, 'x');
  const std::string text = base::toUtf8(
      base::ansiToUtf16(send(server_->address("drops_in_data"), "to@example.com",
                             "alice@example.com", "s", "body\r\n", attachment.string())));
  // Whether the client sees an orderly close or a reset depends on timing, so both beginnings are
  // accepted.
  EXPECT_TRUE(text.starts_with("サーバーが接続を切りました") ||
              text.starts_with("サーバーとの通信に失敗しました"))
      << text;
  EXPECT_EQ(server_->received("drops_in_data").size(), 0u);
}

TEST_F(SmtpServerTest, ASilentServerTimesOut) {
  MisbehavingListener silent(MisbehavingListener::Behaviour::Silent);
  // Replaces the 5000 ms from SetUp to keep the wait short; TearDown removes the variable.
  setenv("BSMTP_TIMEOUT_MS", "300", 1);
  const std::string text = base::toUtf8(base::ansiToUtf16(send(silent.address())));
  EXPECT_EQ(text, "サーバーの応答がタイムアウトしました");
}

}  // namespace
