/*
 * Builds the complete message text: headers, then either the body alone or a multipart with the
 * body and one attachment. The body's line ends are normalised first, because the transfer
 * encoding is chosen from the result and named in the headers written before it. Nothing is random
 * or read from the clock here, so the same content, stamp and server ability give the same text.
 */
#include "bsmtp/mail_message.h"

#include "base/base64.h"
#include "bsmtp/ascii.h"
#include "bsmtp/mime_text.h"

namespace bsmtp {
namespace {

// SMTP lines hold at most 998 characters before their CR LF.
constexpr size_t kMaxLineBytes = 998;

enum class BodyEncoding { SevenBit, EightBit, Base64 };

BodyEncoding chooseEncoding(const std::string& body, bool eightBitAllowed) {
  // Length is tested first: even an ASCII body goes as base64 if one line has 999 bytes, since
  // base64 rewraps the lines.
  if (longestLine(body) > kMaxLineBytes) return BodyEncoding::Base64;
  if (isAsciiText(body)) return BodyEncoding::SevenBit;
  return eightBitAllowed ? BodyEncoding::EightBit : BodyEncoding::Base64;
}

const char* encodingName(BodyEncoding encoding) {
  switch (encoding) {
    case BodyEncoding::SevenBit:
      return "7bit";
    case BodyEncoding::EightBit:
      return "8bit";
    default:
      return "base64";
  }
}

std::string encodedBody(const std::string& body, BodyEncoding encoding) {
  if (encoding == BodyEncoding::Base64) return base::toBase64(body, 76);
  // A boundary line must start on a line of its own, so a body without a final line end gets one.
  // An empty body needs none, as the blank line after the headers already ends there.
  if (body.empty() || body.ends_with("\r\n")) return body;
  return body + "\r\n";
}

// The attachment's name for readers that know no RFC 2231: encoded words
// in a quoted string, folded like any header text.
std::string legacyNameParameter(const std::string& name) {
  // The 7 counts the space, `name=` and the opening quote; the limit is one less to leave room for
  // the closing quote.
  const std::string encoded = encodeHeaderText(name, 7, kHeaderLineLimit - 1);  // ' name="'
  const bool quotable = encoded.find('"') == std::string::npos &&
                        encoded.find('\\') == std::string::npos &&
                        encoded.find("\r\n") == std::string::npos;
  // Encoded words hold no quote or backslash, so they fit in quotes even when folded. Plain text
  // that was folded or holds such characters takes the RFC 2231 form instead.
  if (quotable || encoded.starts_with("=?")) return "name=\"" + encoded + "\"";
  return mimeParameter("name", name);
}

}  // namespace

ComposedMessage composeMessage(const MailContent& content, const MessageStamp& stamp,
                               bool eightBitAllowed) {
  const std::string body = withCrLf(content.body);
  const BodyEncoding encoding = chooseEncoding(body, eightBitAllowed);

  ComposedMessage message;
  // Set for 8bit alone; a 7bit or base64 body is pure ASCII and needs no server extension.
  message.needsEightBitMime = encoding == BodyEncoding::EightBit;
  std::string& out = message.text;
  out += "Date: " + stamp.date + "\r\n";
  out += "From: " + content.sender + "\r\n";
  out += "To: " + content.recipient + "\r\n";
  // "Subject: " already fills 9 characters of the first line.
  out += "Subject: " + encodeHeaderText(content.subject, 9) + "\r\n";
  out += "Message-ID: " + stamp.messageId + "\r\n";
  out += "MIME-Version: 1.0\r\n";

  const std::string textHeaders = std::string("Content-Type: text/plain; charset=UTF-8\r\n") +
                                  "Content-Transfer-Encoding: " + encodingName(encoding) + "\r\n";
  if (!content.attachment) {
    out += textHeaders + "\r\n" + encodedBody(body, encoding);
    return message;
  }
  const Attachment& attachment = *content.attachment;
  out += "Content-Type: multipart/mixed; boundary=\"" + stamp.boundary + "\"\r\n\r\n";
  out += "This is a multi-part message in MIME format.\r\n";
  // newStamp picks a boundary that the body does not contain, and the attachment's base64 has no
  // "_", so neither part can end early.
  out += "--" + stamp.boundary + "\r\n" + textHeaders + "\r\n" + encodedBody(body, encoding);
  out += "--" + stamp.boundary + "\r\n";
  out += "Content-Type: application/octet-stream;\r\n " + legacyNameParameter(attachment.fileName) +
         "\r\n";
  // The name goes out a second time, here in the standard form, for readers that know RFC 2231.
  out += "Content-Disposition: attachment;\r\n " + mimeParameter("filename", attachment.fileName) +
         "\r\n";
  out += "Content-Transfer-Encoding: base64\r\n\r\n";
  out += base::toBase64(attachment.bytes, 76);
  out += "--" + stamp.boundary + "--\r\n";
  return message;
}

}  // namespace bsmtp
