// The SMTP dialogue for one message over a connected transport: greeting,
// EHLO, STARTTLS when offered, AUTH (only over TLS) right after EHLO when the
// server offers it and the caller can give a password, or when MAIL is
// refused with 530; then MAIL, RCPT, DATA, QUIT, each wait bounded by its
// stage's time-out.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "bsmtp/mail_fields.h"
#include "bsmtp/mail_message.h"
#include "bsmtp/transport.h"

namespace bsmtp {

// How a login gets its password: asked of the caller when the server wants
// one, and told whether the server took it.
struct LoginHandler {
  // The password (UTF-8) for `login` at `server` ("host:port"); nothing when
  // the user gives none.
  std::function<std::optional<std::string>(const std::string& server, const std::string& login)>
      askPassword;
  std::function<void(bool accepted)> loginResult;
};

// Sends the message; empty when the server took it, else why not (Japanese,
// UTF-8, with the server's reply where there is one).
std::string runSession(Transport& transport, const ServerAddress& server,
                       const MailContent& content, const MessageStamp& stamp,
                       const LoginHandler& login, const StageTimeouts& timeouts = {});

}  // namespace bsmtp
