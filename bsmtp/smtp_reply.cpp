/*
 * Turns received bytes into one server reply, and an EHLO reply into feature flags. Nothing is
 * remembered between calls: parseReply reads the buffer from its start every time, so after
 * Incomplete a caller appends bytes and calls again, and after Complete it drops `consumed` bytes.
 * Bytes behind the first complete reply stay uncounted and belong to the next one.
 */
#include "bsmtp/smtp_reply.h"

#include <algorithm>

#include "bsmtp/ascii.h"

namespace bsmtp {

std::string SmtpReply::text() const {
  std::string text = std::to_string(code);
  for (const std::string& line : lines) {
    text += ' ';
    text += line;
  }
  return text;
}

ReplyParse parseReply(std::string_view buffer) {
  ReplyParse result;
  SmtpReply reply;
  size_t position = 0;
  while (true) {
    const size_t end = buffer.find('\n', position);
    if (end == std::string_view::npos) {
      const bool tooLong = buffer.size() > kMaxReplyBytes;
      result.status = tooLong ? ReplyStatus::Malformed : ReplyStatus::Incomplete;
      return result;
    }
    if (end + 1 > kMaxReplyBytes || reply.lines.size() >= kMaxReplyLines) {
      result.status = ReplyStatus::Malformed;
      return result;
    }
    std::string_view line = buffer.substr(position, end - position);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    position = end + 1;

    // The length test must come first, as the digit tests read three characters.
    if (line.size() < 3 || !std::all_of(line.begin(), line.begin() + 3, isDigit) || line[0] < '2' ||
        line[0] > '5') {
      result.status = ReplyStatus::Malformed;
      return result;
    }
    const int code = (line[0] - '0') * 100 + (line[1] - '0') * 10 + (line[2] - '0');
    if (!reply.lines.empty() && code != reply.code) {
      result.status = ReplyStatus::Malformed;
      return result;
    }
    reply.code = code;
    // A bare "250" counts as a last line with empty text.
    const char separator = line.size() > 3 ? line[3] : ' ';
    if (separator != ' ' && separator != '-') {
      result.status = ReplyStatus::Malformed;
      return result;
    }
    reply.lines.emplace_back(line.size() > 4 ? line.substr(4) : std::string_view());
    if (separator == ' ') {
      result.status = ReplyStatus::Complete;
      result.reply = std::move(reply);
      result.consumed = position;
      return result;
    }
  }
}

Extensions parseExtensions(const SmtpReply& ehloReply) {
  Extensions extensions;
  // The first line greets; each later line names one extension and its
  // parameters.
  for (size_t i = 1; i < ehloReply.lines.size(); ++i) {
    // Upper-casing lets "auth plain" match as well.
    const std::vector<std::string> words = splitWords(upperAscii(ehloReply.lines[i]));
    if (words.empty()) continue;
    if (words[0] == "STARTTLS") extensions.startTls = true;
    if (words[0] == "8BITMIME") extensions.eightBitMime = true;
    if (words[0] == "AUTH") {
      for (size_t w = 1; w < words.size(); ++w) {
        if (words[w] == "PLAIN") extensions.authPlain = true;
        if (words[w] == "LOGIN") extensions.authLogin = true;
      }
    }
  }
  return extensions;
}

}  // namespace bsmtp
