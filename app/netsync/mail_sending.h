// Sends a mail through the library on a thread of its own while the window
// keeps handling messages, so a slow server never freezes it. A password the
// server asks for is asked of the user on the window's thread (or taken from
// the remembered ones), and remembered once the server has taken it.
#pragma once

#include <string>

#include "app/netsync/smtp_library.h"
#include "app/netsync/smtp_passwords.h"
#include "ui/host.h"

namespace app::netsync {

class MailSending {
 public:
  MailSending(ui::Host& host, SmtpLibrary& library, RememberedPasswords& passwords)
      : host_(host), library_(library), passwords_(passwords) {}

  // Empty when the mail was sent, else the error text.
  std::u16string send(const MailFields& fields);

 private:
  ui::Host& host_;
  SmtpLibrary& library_;
  RememberedPasswords& passwords_;
};

}  // namespace app::netsync
