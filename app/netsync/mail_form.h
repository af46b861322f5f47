// The mail window "SMTP": server, recipient and sender chosen from the
// remembered lists or typed, a subject, a body and an optional attachment,
// sent through the mail library. A sent mail is spoken as "送信成功" and puts
// the three addresses at the top of their lists; a failed one leaves its
// error in the status box.
#pragma once

#include <string>
#include <vector>

#include "app/core/application.h"
#include "app/netsync/mail_address_book.h"
#include "app/netsync/smtp_library.h"
#include "ui/form.h"

namespace app::netsync {

class MailForm : public ui::Form {
 public:
  MailForm(ui::Host& host, core::Application& app, SmtpLibrary& library);

  void load() override;
  void closing() override { closed_ = true; }

  // Controls in tab order, each after its label.
  ui::Label serverLabel{*this, u"serverLabel", u"smtpサーバー名"};
  ui::ComboBox serverBox{*this, u"serverBox"};
  ui::Label recipientLabel{*this, u"recipientLabel", u"宛先のアドレス"};
  ui::ComboBox recipientBox{*this, u"recipientBox"};
  ui::Label senderLabel{*this, u"senderLabel", u"差出人アドレス"};
  ui::ComboBox senderBox{*this, u"senderBox"};
  ui::Label attachmentLabel{*this, u"attachmentLabel", u"添付ファイル名"};
  ui::TextBox attachmentBox{*this, u"attachmentBox"};
  ui::Label subjectLabel{*this, u"subjectLabel", u"件名"};
  ui::TextBox subjectBox{*this, u"subjectBox"};
  ui::Label bodyLabel{*this, u"bodyLabel", u"本文"};
  ui::TextBox bodyBox{*this, u"bodyBox"};
  ui::Label statusLabel{*this, u"statusLabel", u"状態"};
  ui::TextBox statusBox{*this, u"statusBox"};
  ui::Button browseButton{*this, u"browseButton", u"添付ファイルの参照"};
  ui::Button sendButton{*this, u"sendButton", u"送信"};
  ui::Button closeButton{*this, u"closeButton", u"予定表に戻る"};

  // While a send waits for the server, tells the user now and then that it
  // is still answering.
  ui::Timer stillAnsweringTimer{*this, u"stillAnsweringTimer"};
  static constexpr int kStillAnsweringMs = 15000;

  // Puts the full path of an existing file chosen in the file dialog into
  // the attachment box.
  void chooseAttachment();
  // Checks the boxes and sends; see the file comment for what follows.
  void send();

 private:
  struct Book {
    const AddressBookFile& file;
    const ui::Label& label;
    ui::ComboBox& box;
    std::vector<std::u16string> entries;
  };

  void layout();
  void speakOnFocus();
  // The message for the first check the boxes fail, or nullptr.
  const char16_t* refusal() const;
  // Puts the texts the mail was sent with first in their books.
  void saveBooks(const MailFields& sent);

  core::Application& app_;
  SmtpLibrary& library_;
  std::vector<Book> books_;
  bool sending_ = false;
  bool closed_ = false;
};

}  // namespace app::netsync
