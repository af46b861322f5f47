// Server replies of the SMTP dialogue: "250-first line" ... "250 last line",
// read from the bytes received so far, and the extensions an EHLO reply names.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace bsmtp {

struct SmtpReply {
  int code = 0;                    // 200 ... 599
  std::vector<std::string> lines;  // the text after each line's code
  // The reply as the server wrote it, lines joined by a space, for a message.
  std::string text() const;
};

enum class ReplyStatus { Complete, Incomplete, Malformed };

struct ReplyParse {
  ReplyStatus status = ReplyStatus::Incomplete;
  SmtpReply reply;      // when Complete
  size_t consumed = 0;  // bytes of the buffer the reply took, when Complete
};

// A reply longer than this (or with more lines) is refused as malformed, so a
// server cannot make the client hold unbounded text.
inline constexpr size_t kMaxReplyBytes = 64 * 1024;
inline constexpr size_t kMaxReplyLines = 512;

// Reads the first complete reply from `buffer`. Lines end in CR LF (a lone LF
// is accepted); every line starts with the same three-digit code, followed by
// "-" on all but the last line and by a space or nothing on the last.
ReplyParse parseReply(std::string_view buffer);

// What an EHLO reply offers.
struct Extensions {
  bool startTls = false;
  bool eightBitMime = false;
  bool authPlain = false;
  bool authLogin = false;
};

Extensions parseExtensions(const SmtpReply& ehloReply);

}  // namespace bsmtp
