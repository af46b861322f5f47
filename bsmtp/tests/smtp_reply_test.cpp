/*
 * Checks how SMTP replies are read from a buffer and what is then drawn from them. A table run
 * through parseReply compares status, code, line count and bytes used, and a second test feeds it
 * input above kMaxReplyBytes. The last two tests hand parsed replies on, to text() for one joined
 * message and to parseExtensions for what the server offers. No connection is involved.
 */
#include "bsmtp/smtp_reply.h"

#include <gtest/gtest.h>

namespace bsmtp {
namespace {

TEST(SmtpReplyTest, ReadsTheFirstCompleteReply) {
  struct Case {
    std::string_view bytes;
    ReplyStatus status;
    int code;
    size_t lines;
    // Bytes the reply takes, line ends included: 10 + 14 + 14 = 38 for the three-line row, with
    // NEXT left unread.
    size_t consumed;
  };
  const Case cases[] = {
      {"220 mail.example.com ESMTP\r\n", ReplyStatus::Complete, 220, 1, 28},
      {"250-mail\r\n250-8BITMIME\r\n250 STARTTLS\r\nNEXT", ReplyStatus::Complete, 250, 3, 38},
      {"354\r\n", ReplyStatus::Complete, 354, 1, 5},
      {"250 ok\n", ReplyStatus::Complete, 250, 1, 7},  // a lone LF
      {"250-mail\r\n250 ST", ReplyStatus::Incomplete, 0, 0, 0},
      {"", ReplyStatus::Incomplete, 0, 0, 0},
      {"250-a\r\n251 b\r\n", ReplyStatus::Malformed, 0, 0, 0},  // the code changes
      {"25 short\r\n", ReplyStatus::Malformed, 0, 0, 0},
      {"abc text\r\n", ReplyStatus::Malformed, 0, 0, 0},
      {"250xok\r\n", ReplyStatus::Malformed, 0, 0, 0},
      {"650 no such class\r\n", ReplyStatus::Malformed, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.bytes));
    const ReplyParse parse = parseReply(c.bytes);
    EXPECT_EQ(parse.status, c.status);
    // The zeros in the other rows are not compared.
    if (c.status != ReplyStatus::Complete) continue;
    EXPECT_EQ(parse.reply.code, c.code);
    EXPECT_EQ(parse.reply.lines.size(), c.lines);
    EXPECT_EQ(parse.consumed, c.consumed);
  }
}

TEST(SmtpReplyTest, RefusesEndlessReplies) {
  // 106 bytes with a hyphen after the code, so the reply never ends by itself; past the limit it
  // must be Malformed, not Incomplete.
  const std::string line = "250-" + std::string(100, 'x') + "\r\n";
  std::string many;
  while (many.size() <= kMaxReplyBytes) many += line;
  EXPECT_EQ(parseReply(many).status, ReplyStatus::Malformed);
  EXPECT_EQ(parseReply(std::string(kMaxReplyBytes + 1, '2')).status, ReplyStatus::Malformed);
}

TEST(SmtpReplyTest, TextJoinsTheLines) {
  // The code appears once, then the line texts joined by spaces.
  const ReplyParse parse = parseReply("550-5.1.1 no such user\r\n550 try another\r\n");
  EXPECT_EQ(parse.reply.text(), "550 5.1.1 no such user try another");
}

TEST(SmtpReplyTest, ExtensionsOfAnEhloReply) {
  const ReplyParse parse = parseReply(
      "250-mail.example.com greets you\r\n250-SIZE 1000\r\n250-8bitmime\r\n"
      "250-AUTH CRAM-MD5 LOGIN PLAIN\r\n250 STARTTLS\r\n");
  const Extensions e = parseExtensions(parse.reply);
  EXPECT_TRUE(e.startTls);
  EXPECT_TRUE(e.eightBitMime);
  EXPECT_TRUE(e.authPlain);
  EXPECT_TRUE(e.authLogin);

  // The greeting line names no extension.
  const Extensions none = parseExtensions(parseReply("250 STARTTLS AUTH PLAIN\r\n").reply);
  EXPECT_FALSE(none.startTls);
  EXPECT_FALSE(none.authPlain);
}

}  // namespace
}  // namespace bsmtp
