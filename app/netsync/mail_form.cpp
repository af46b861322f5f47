/*
 * Runs the mail window: it fills the address boxes from the book files, speaks each box as it gets
 * the focus, and sends what the boxes hold. A send checks the boxes, takes their texts, then waits
 * in MailSending while the window goes on handling events, so sending_ keeps a second send out and
 * closed_ tells whether the window was closed meanwhile. On success the sent addresses go into the
 * books and the window closes; on failure the error goes to the status box, whose focus handler
 * speaks it.
 */
#include "app/netsync/mail_form.h"

#include "app/netsync/mail_sending.h"
#include "app/netsync/smtp_passwords.h"
#include "app/tools/focus_speech.h"
#include "base/files.h"

namespace app::netsync {
namespace {

constexpr char16_t kStillAnswering[] = u"送信中です。サーバーの応答を待っています";

// An address box: its label, "の", "選択", "または文字入力", then its text.
std::u16string addressBoxSpeech(const std::u16string& label, const std::u16string& text) {
  return label + u"の\r\n選択\r\nまたは文字入力\r\n" + text;
}

}  // namespace

// The order server, recipient, sender matters: saveBooks pairs the books with the sent addresses
// by index.
MailForm::MailForm(ui::Host& host, core::Application& app, SmtpLibrary& library)
    : ui::Form(host, u"MailForm", u"SMTP"),
      app_(app),
      library_(library),
      books_{{kServerBook, serverLabel, serverBox, {}},
             {kRecipientBook, recipientLabel, recipientBox, {}},
             {kSenderBook, senderLabel, senderBox, {}}} {
  layout();
  closeButton.isCancel = true;  // Esc anywhere closes the window
  speakOnFocus();
  browseButton.onClick = [this] { chooseAttachment(); };
  sendButton.onClick = [this] { send(); };
  closeButton.onClick = [this] { close(); };
  stillAnsweringTimer.setInterval(kStillAnsweringMs);
  stillAnsweringTimer.onTick = [this] {
    statusBox.setText(kStillAnswering);
    app_.speech.speak(kStillAnswering);
  };
}

void MailForm::layout() {
  width = 480;
  height = 476;
  ui::Control* labels[] = {&serverLabel, &recipientLabel, &senderLabel, &attachmentLabel,
                           &subjectLabel};
  ui::Control* fields[] = {&serverBox, &recipientBox, &senderBox, &attachmentBox, &subjectBox};
  // Rows are 46 apart: the fifth label is at 192 and its field ends at 234, just above the body
  // label at 238.
  for (int i = 0; i < 5; ++i) {
    labels[i]->setBounds(8, 8 + i * 46, 464, 16);
    fields[i]->setBounds(8, 26 + i * 46, 464, 24);
  }
  bodyLabel.setBounds(8, 238, 464, 16);
  bodyBox.setBounds(8, 256, 464, 120);
  bodyBox.multiLine = true;
  bodyBox.scrollBars = true;
  bodyBox.wrapLines = true;
  bodyBox.font = ui::TextFont{u"ＭＳ ゴシック", 12, ui::kJapaneseCharset};
  statusLabel.setBounds(8, 384, 464, 16);
  statusBox.setBounds(8, 402, 464, 30);
  statusBox.multiLine = true;
  browseButton.setBounds(8, 440, 150, 28);
  sendButton.setBounds(270, 440, 96, 28);
  closeButton.setBounds(376, 440, 96, 28);
}

void MailForm::speakOnFocus() {
  for (Book& book : books_) {
    // The handler keeps a reference into books_, so the vector must not grow or be reassigned once
    // the handlers are set.
    book.box.onGotFocus = [this, &book] {
      app_.speech.speak(addressBoxSpeech(book.label.text(), book.box.text()));
    };
  }
  // The typed subject and attachment path are not read out on entry.
  attachmentBox.onGotFocus = [this] {
    app_.speech.speak(tools::typingFieldSpeech(attachmentLabel.text(), u""));
  };
  subjectBox.onGotFocus = [this] {
    app_.speech.speak(tools::typingFieldSpeech(subjectLabel.text(), u""));
  };
  bodyBox.onGotFocus = [this] {
    app_.speech.speak(tools::typingFieldSpeech(bodyLabel.text(), bodyBox.text()));
  };
  statusBox.onGotFocus = [this] {
    app_.speech.speak(tools::controlSpeech(statusLabel.text(), statusBox.text()));
  };
}

void MailForm::load() {
  statusBox.setReadOnly(true);
  for (Book& book : books_) {
    book.entries = readAddressBook(app_.appFile(book.file.fileName), book.file.capacity);
    book.box.clear();
    // The blank item at index 0 lets the window open with empty address boxes; the first
    // remembered entry is index 1.
    book.box.addItem(u"");
    for (const std::u16string& entry : book.entries) book.box.addItem(entry);
    book.box.setSelectedIndex(0);
  }
}

void MailForm::chooseAttachment() {
  ui::FileDialogOptions options;
  options.title = browseButton.text();
  options.filter = u"すべてのファイル (*.*)|*.*";
  const std::optional<std::u16string> chosen = host().saveFileDialog(options);
  if (!chosen) return;  // cancelled
  // The dialog can return a name with no file behind it; the box then keeps its text.
  if (base::fileExists(*chosen)) attachmentBox.setText(*chosen);
}

const char16_t* MailForm::refusal() const {
  if (serverBox.text().empty()) return u"smtpサーバー名がありません";
  if (recipientBox.text().empty()) return u"宛先がありません";
  if (senderBox.text().empty()) return u"差出人のアドレスがありません";
  if (!attachmentBox.text().empty() && !base::fileExists(attachmentBox.text())) {
    return u"指定されたファイルが見つかりません";
  }
  return nullptr;
}

void MailForm::send() {
  if (sending_) return;  // a send is under way
  if (const char16_t* message = refusal()) {
    host().messageBox(message, ui::Buttons::Ok, ui::Icon::None, u"デイリーフ");
    return;
  }

  statusBox.setText(u"");
  const MailFields fields{serverBox.text(),  recipientBox.text(), senderBox.text(),
                          subjectBox.text(), bodyBox.text(),      attachmentBox.text()};
  RememberedPasswords passwords(app_.appFile(kPasswordFileName));
  sending_ = true;
  stillAnsweringTimer.setEnabled(true);
  // The destructor resets both on every way out, also when the send rethrows an error; otherwise
  // sending_ would stay set and block later sends.
  struct SendingEnds {
    bool& sending;
    ui::Timer& notice;
    ~SendingEnds() {
      sending = false;
      notice.setEnabled(false);
    }
  } ends{sending_, stillAnsweringTimer};
  const std::u16string result = MailSending(host(), library_, passwords).send(fields);

  if (!result.empty()) {
    // The window may have been closed during the wait; a failure then has nowhere to show.
    if (closed_) return;
    statusBox.setText(result);
    statusBox.focus();
    return;
  }
  // Reached even when the window was closed during the wait: the mail went, so it is announced and
  // the books are saved.
  app_.speech.speak(u"送信成功");
  saveBooks(fields);
  close();
}

void MailForm::saveBooks(const MailFields& sent) {
  // The boxes stay open to typing while the mail goes: what counts is what went.
  const std::u16string* used[] = {&sent.server, &sent.recipient, &sent.sender};
  for (size_t i = 0; i < books_.size(); ++i) {
    Book& book = books_[i];
    const std::u16string path = app_.appFile(book.file.fileName);
    // The list is updated before the write, so a failed write keeps it in memory and still lets
    // the other books be saved.
    book.entries = withMostRecent(std::move(book.entries), *used[i], book.file.capacity);
    if (!base::writeLines(path, book.entries)) {
      host().messageBox(std::u16string(book.file.fileName) + u" に保存できませんでした",
                        ui::Buttons::Ok, ui::Icon::Error, u"エラー");
    }
  }
}

}  // namespace app::netsync
