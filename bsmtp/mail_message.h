// One mail message as it goes to the server: headers, a UTF-8 text body and
// an optional attachment as a base64 MIME part.
#pragma once

#include <optional>
#include <string>

namespace bsmtp {

struct Attachment {
  std::string fileName;  // UTF-8, without its folder
  std::string bytes;
};

struct MailContent {
  std::string sender;  // plain addresses (checked by isPlainAddress)
  std::string recipient;
  std::string subject;  // UTF-8
  std::string body;     // UTF-8, any line ends
  std::optional<Attachment> attachment;
};

// The header values that differ from message to message, chosen by the caller
// so that a message can be composed again exactly.
struct MessageStamp {
  std::string date;       // "Tue, 01 Jul 2025 09:05:00 +0900"
  std::string messageId;  // "<...@...>"
  std::string boundary;   // separates the MIME parts when there is an attachment
};

struct ComposedMessage {
  std::string text;                // CR LF line ends, not yet dot-stuffed
  bool needsEightBitMime = false;  // the body went as 8bit: MAIL FROM says BODY=8BITMIME
};

// `eightBitAllowed`: the server offers 8BITMIME. The body goes as 7bit when
// it is ASCII, as 8bit when allowed, else as base64; lines longer than SMTP
// allows always go as base64.
ComposedMessage composeMessage(const MailContent& content, const MessageStamp& stamp,
                               bool eightBitAllowed);

}  // namespace bsmtp
