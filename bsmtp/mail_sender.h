// Sends one mail: the caller's texts checked, the attachment read, the
// server connected (TLS from the first byte on port 465) and the dialogue run.
#pragma once

#include <filesystem>
#include <string>

#include "bsmtp/smtp_session.h"
#include "bsmtp/transport.h"

namespace bsmtp {

struct MailRequest {
  std::string server;  // all UTF-8
  std::string recipient;
  std::string sender;
  std::string subject;
  std::string body;
  std::filesystem::path attachment;  // empty: none
};

// An attachment larger than this is refused before connecting.
inline constexpr uintmax_t kMaxAttachmentBytes = 32 * 1024 * 1024;

// Empty when the server took the message, else why not (Japanese, UTF-8).
std::string sendMail(const MailRequest& request, const TransportOptions& options,
                     const LoginHandler& login);

// The Date, Message-ID and MIME boundary of a new message from `sender`.
MessageStamp newStamp(const std::string& sender, const std::string& body);

}  // namespace bsmtp
