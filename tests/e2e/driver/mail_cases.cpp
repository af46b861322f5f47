// The mail window "SMTP" opened with F4: a mail typed there goes through
// BSMTP.DLL to the test SMTP server on loopback (the smtp_server fixture,
// its state folder in DAYLEAF_SMTP_TEST_STATE); a refused one stays in the
// window with the server's answer in the status box.
#include <windows.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "cases.h"
#include "check.h"
#include "dayleaf.h"
#include "files.h"
#include "speech_log.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// The mail window's controls by their index in the form.
enum MailControl : int {
  // Values count up from 0 in form order, so kServer is 1 and kClose is 16. A control added to or
  // moved in the form shifts the values after it, and this list has to follow.
  kServerLabel,
  kServer,
  kRecipientLabel,
  kRecipient,
  kSenderLabel,
  kSender,
  kAttachmentLabel,
  kAttachment,
  kSubjectLabel,
  kSubject,
  kBodyLabel,
  kBody,
  kStatusLabel,
  kStatus,
  kBrowse,
  kSend,
  kClose,
};

fs::path serverState() {
  return environmentPath(L"DAYLEAF_SMTP_TEST_STATE");
}

// "127.0.0.1:<port>" of the test server of that kind.
std::u16string serverAddress(const std::string& kind) {
  // The ports file is read as pairs of words, a kind and its port. When readFile yields nothing
  // the stream is empty, the loop finds no pair and the require below fails.
  std::istringstream ports(readFile(serverState() / L"ports").value_or(""));
  for (std::string name, port; ports >> name >> port;) {
    // A port is plain digits, so widening it char by char gives the right UTF-16 text.
    if (name == kind) return u"127.0.0.1:" + std::u16string(port.begin(), port.end());
  }
  require(false, "the test SMTP server runs (" + kind + ")");
  return {};
}

std::vector<fs::path> receivedMessages(const std::string& kind) {
  std::vector<fs::path> files;
  // Files are numbered from 1, and the first number without a file ends the list. With plain-1.eml
  // and plain-2.eml present and plain-3.eml absent, the result has two paths in number order; a
  // gap would hide the files after it.
  for (int n = 1;; ++n) {
    const fs::path file = serverState() / L"messages" / (kind + "-" + std::to_string(n) + ".eml");
    if (!fs::exists(file)) return files;
    files.push_back(file);
  }
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Reads the speech log anew on each call, so it can be polled inside waitUntil. Matching just the
// start leaves the rest of a server's answer free to vary.
bool spokeStartingWith(const std::string& start) {
  const std::vector<std::string> said = spokenTexts();
  return std::ranges::any_of(said, [&](const std::string& s) { return s.starts_with(start); });
}

// Opens the mail window with F4 and types the three addresses.
ProgramWindow openAndAddress(ProgramWindow& main, const Process& dayleaf,
                             const std::u16string& server, const std::u16string& recipient) {
  main.press({VK_F4});
  std::optional<ProgramWindow> mail = ProgramWindow::waitFor(dayleaf, L"SMTP");
  require(mail.has_value(), "F4 opens the window \"SMTP\"");
  // Keys go to whichever control has the focus, so typing may start only once the server box has
  // it.
  require(waitUntil([&] { return mail->focusedControl() == kServer; }),
          "the server box has the focus");
  // The doubled backslashes make the expected text hold a backslash and the letter n where the
  // speech has a break, not a real line break.
  expect(waitUntil([] { return wasSaid("smtpサーバー名の\\n選択\\nまたは文字入力\\n"); }),
         "the server box says smtpサーバー名の, 選択, または文字入力");
  // The Tab after each address moves on from server to recipient to sender; the last one leaves
  // the focus in the attachment box, where both callers carry on.
  mail->type(server);
  mail->press({VK_TAB});
  mail->type(recipient);
  mail->press({VK_TAB});
  mail->type(u"alice@example.com");
  mail->press({VK_TAB});
  return *mail;
}

void mailReachesTheRelay(const fs::path& folder) {
  // Each address book starts with one older entry, so the checks after the send can tell a new
  // line put in front from a file that was overwritten.
  writeFile(folder / L"sbook.dat", "old.example.com\r\n");
  writeFile(folder / L"ybook.dat", "carol@example.com\r\n");
  writeFile(folder / L"mbook.dat", "old@example.com\r\n");
  writeFile(folder / L"memo.txt", "attached text\r\n");
  const std::u16string server = serverAddress("plain");
  // The state folder may already hold mails of this kind, so the new one is recognised by the
  // count growing by one.
  const size_t before = receivedMessages("plain").size();

  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  ProgramWindow mail = openAndAddress(main, dayleaf, server, u"bob@example.org");
  const std::wstring memo = (folder / L"memo.txt").wstring();
  // wchar_t is 16 bits wide on Windows, so copying the path unit by unit keeps it intact.
  mail.type(std::u16string(memo.begin(), memo.end()));  // the attachment box
  mail.press({VK_TAB});
  mail.type(u"会議の件");
  mail.press({VK_TAB});
  mail.type(u"明日は10時です。");
  // The mask picks out three style bits and the comparison wants just WS_VSCROLL among them. An
  // edit control with ES_AUTOHSCROLL would scroll sideways instead of wrapping.
  expect((GetWindowLongPtrW(mail.control(kBody), GWL_STYLE) &
          (WS_VSCROLL | WS_HSCROLL | ES_AUTOHSCROLL)) == WS_VSCROLL,
         "the body box wraps its lines, with a vertical scroll bar only");
  for (int i = 0; i < 3; ++i) mail.press({VK_TAB});  // status box, browse, send
  // Return acts on the focused control, so a wrong Tab count has to stop the case here and not
  // press some other button.
  require(mail.focusedControl() == kSend, "Tab reaches the send button");
  mail.press({VK_RETURN});

  expect(waitUntil([] { return wasSaid("送信成功"); }), "送信成功 is spoken");
  // The address books and the server's folder are read after this wait, when the send is over and
  // the window is gone.
  expect(waitUntil([&] { return !mail.exists(); }), "the window closes after the send");
  expect(readFile(folder / L"sbook.dat") ==
             std::string(server.begin(), server.end()) + "\r\nold.example.com\r\n",
         "sbook.dat has the server first");
  expect(readFile(folder / L"ybook.dat") == "bob@example.org\r\ncarol@example.com\r\n",
         "ybook.dat has the recipient first");
  expect(readFile(folder / L"mbook.dat") == "alice@example.com\r\nold@example.com\r\n",
         "mbook.dat has the sender first");

  const std::vector<fs::path> messages = receivedMessages("plain");
  // A require, because messages.back() below needs a list that is not empty.
  require(messages.size() == before + 1, "the server received one mail");
  const std::string message = readFile(messages.back()).value_or("");
  expect(contains(message, "From: alice@example.com\r\n"), "From is the sender");
  expect(contains(message, "To: bob@example.org\r\n"), "To is the recipient");
  // The subject travels as an encoded word in base64: four characters of 3 UTF-8 bytes each make
  // 12 bytes, which give 16 base64 characters without padding.
  expect(contains(message, "Subject: =?UTF-8?B?5Lya6K2w44Gu5Lu2?=\r\n"), "the subject, encoded");
  // The leading line break ties the match to the start of a header line; the second test covers
  // Date as the very first header, which has no line break before it.
  expect(contains(message, "\r\nDate: ") || message.starts_with("Date: "), "a Date header");
  expect(contains(message, "\r\nMessage-ID: <"), "a Message-ID header");
  // Searched as raw bytes, so a body sent as base64 or quoted-printable would not match.
  expect(contains(message, "明日は10時です。"), "the body in UTF-8");
  // The file's 15 bytes, line break included, divide evenly by 3 and give 20 base64 characters
  // with no padding.
  expect(contains(message, "filename=\"memo.txt\"") &&
             contains(message, "YXR0YWNoZWQgdGV4dA0K"),  // "attached text\r\n"
         "the attachment as a base64 part");
  dayleaf::closeByMenu(main, dayleaf);
}

// Only ybook.dat exists beforehand. An unchanged ybook.dat and a missing sbook.dat at the end show
// that a refused mail leaves no trace in either book.
void refusedMailStaysInTheWindow(const fs::path& folder) {
  writeFile(folder / L"ybook.dat", "carol@example.com\r\n");
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  ProgramWindow mail =
      openAndAddress(main, dayleaf, serverAddress("plain"), u"refused@example.org");
  mail.press({VK_TAB});  // past the attachment box
  mail.type(u"件名");
  for (int i = 0; i < 4; ++i) mail.press({VK_TAB});  // body, status, browse, send
  require(mail.focusedControl() == kSend, "Tab reaches the send button");
  mail.press({VK_RETURN});

  // The focus landing in the status box marks the end of the attempt, so the box's text can be
  // read straight after it.
  expect(waitUntil([&] { return mail.focusedControl() == kStatus; }),
         "the status box gets the focus");
  expect(mail.text(kStatus).starts_with(u"サーバーが宛先を受け付けません: 550"),
         "the status box holds the server's refusal");
  expect(waitUntil([] { return spokeStartingWith("状態\\nサーバーが宛先を受け付けません: 550"); }),
         "the status box says 状態 and the refusal");
  expect(mail.text(kRecipient) == u"refused@example.org", "the recipient stays as typed");
  // This has meaning only after the refusal has been seen. The speech log is cleared before each
  // case, so a success spoken in another case cannot disturb it.
  expect(!wasSaid("送信成功"), "nothing claims success");
  mail.press({VK_ESCAPE});
  expect(waitUntil([&] { return !mail.exists(); }), "Esc closes the window");
  expect(readFile(folder / L"ybook.dat") == "carol@example.com\r\n", "ybook.dat is unchanged");
  expect(!fs::exists(folder / L"sbook.dat"), "no sbook.dat is written");
  dayleaf::closeByMenu(main, dayleaf);
}

// The names are what the driver takes on its command line, and each also names the case's program
// folder, so they must be plain ASCII and fit for a folder name.
constexpr Case kCases[] = {
    {"mail_reaches_the_relay", mailReachesTheRelay},
    {"mail_refused_stays_in_the_window", refusedMailStaysInTheWindow},
};

}  // namespace

// The span points into a static array, so it stays valid for the whole run.
std::span<const Case> mailCases() {
  return kCases;
}

}  // namespace e2e
