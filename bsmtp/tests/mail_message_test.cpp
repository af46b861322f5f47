/*
 * Checks how a mail becomes the bytes sent: the text encoders first, then whole messages built
 * from them by composeMessage. Encoded output is either compared with exact text or decoded again
 * and compared with the input. Date, message id and boundary come in through MessageStamp, so the
 * results don't depend on the clock or on chance.
 */
#include "bsmtp/mail_message.h"

#include <gtest/gtest.h>

#include "base/base64.h"
#include "bsmtp/mime_text.h"

namespace bsmtp {
namespace {

// The marker text makes undecodable input show up as a failed comparison instead of an exception.
std::string fromBase64(std::string_view text) {
  return base::fromBase64(text).value_or("(not base64)");
}

TEST(MimeTextTest, Base64) {
  EXPECT_EQ(base::toBase64(""), "");
  EXPECT_EQ(base::toBase64("f"), "Zg==");
  EXPECT_EQ(base::toBase64("fo"), "Zm8=");
  EXPECT_EQ(base::toBase64("foo"), "Zm9v");
  // With a line width every line ends in CR LF, the last one too; without one there are no line
  // ends.
  EXPECT_EQ(base::toBase64("foobar", 4), "Zm9v\r\nYmFy\r\n");
  const std::string bytes(1000, '\xff');
  std::string lines = base::toBase64(bytes, 76);
  // 1000 bytes give 1336 characters: 17 full lines of 76 and one of 44.
  EXPECT_EQ(longestLine(lines), 76u);
  std::erase(lines, '\r');
  std::erase(lines, '\n');
  EXPECT_EQ(base::fromBase64(lines), bytes);
  EXPECT_EQ(base::fromBase64("Zm8="), "fo");
  EXPECT_EQ(base::fromBase64("Zm9v!"), std::nullopt);
  // A single character carries 6 bits, too few for a byte.
  EXPECT_EQ(base::fromBase64("Z"), std::nullopt);
}

TEST(MimeTextTest, HeaderTextIsEncodedInWholeCharacters) {
  EXPECT_EQ(encodeHeaderText("Meeting at 10"), "Meeting at 10");
  // Plain ASCII, but it looks like an encoded word and a reader might try to decode it, so it is
  // encoded itself.
  EXPECT_EQ(encodeHeaderText("=?x?="), "=?UTF-8?B?PT94Pz0=?=");

  std::string japanese;
  for (int i = 0; i < 40; ++i) japanese += "予定表の送信";  // 3 bytes a character
  const std::string encoded = encodeHeaderText(japanese);
  std::string decoded;
  size_t start = 0;
  while (start < encoded.size()) {
    // Words are separated by CR LF and a space, hence the step of 3. After the last word that step
    // passes the end and stops the loop.
    size_t end = encoded.find("\r\n ", start);
    if (end == std::string::npos) end = encoded.size();
    const std::string word = encoded.substr(start, end - start);
    // RFC 2047 allows an encoded word at most 75 characters, markers included.
    EXPECT_LE(word.size(), 75u);
    ASSERT_TRUE(word.starts_with("=?UTF-8?B?") && word.ends_with("?=")) << word;
    // Takes off the 10 characters of "=?UTF-8?B?" and the 2 of "?=".
    const std::string bytes = fromBase64(word.substr(10, word.size() - 12));
    // UTF-8 continuation bytes have the top bits 10. A word starting with one would mean that the
    // word before ended inside a character.
    EXPECT_NE(static_cast<unsigned char>(bytes[0]) & 0xC0, 0x80) << "a character was split";
    decoded += bytes;
    start = end + 3;
  }
  EXPECT_EQ(decoded, japanese);
}

TEST(MimeTextTest, LineEndsAndDotStuffing) {
  // A lone LF and a lone CR each become CR LF, while an existing pair is not doubled.
  EXPECT_EQ(withCrLf("a\nb\r\nc\rd"), "a\r\nb\r\nc\r\nd");
  EXPECT_EQ(dotStuffed(""), ".\r\n");
  EXPECT_EQ(dotStuffed("a\r\n"), "a\r\n.\r\n");
  // Only a dot at the start of a line is doubled, so that no text line can be taken for the lone
  // dot that ends the data.
  EXPECT_EQ(dotStuffed(".\r\n..x\r\na.b\r\n"), "..\r\n...x\r\na.b\r\n.\r\n");
  // The missing line end is added first; otherwise the final dot would not stand on its own line.
  EXPECT_EQ(dotStuffed("no end"), "no end\r\n.\r\n");
}

TEST(MimeTextTest, MailDate) {
  EXPECT_EQ(mailDate(0, 0), "Thu, 01 Jan 1970 00:00:00 +0000");
  // The offset is in minutes: 540 is +0900, and 00:05 UTC becomes 09:05.
  EXPECT_EQ(mailDate(1719792300, 540), "Mon, 01 Jul 2024 09:05:00 +0900");
  // Midnight UTC on 29 February less 5:30 falls on the day before.
  EXPECT_EQ(mailDate(1709164800, -330), "Wed, 28 Feb 2024 18:30:00 -0530");
  EXPECT_EQ(mailDate(1709251199, 0), "Thu, 29 Feb 2024 23:59:59 +0000");
}

TEST(MailMessageTest, HeadersAndBodyEncodings) {
  const MessageStamp stamp{"Mon, 01 Jul 2024 09:05:00 +0900", "<id@example.com>", "=_b"};
  MailContent content{"from@example.com", "to@example.com", "会議", "line\n.dot\n", {}};

  struct Case {
    std::string body;
    bool eightBitAllowed;
    std::string_view encoding;
    bool needsEightBitMime;
  };
  // ASCII stays 7bit; other text goes as 8bit if allowed, else as base64. An overlong line forces
  // base64 even where 8bit is allowed, as base64 can be broken anywhere.
  const Case cases[] = {
      {"plain ascii\n", false, "7bit", false},
      {"日本語\n", true, "8bit", true},
      {"日本語\n", false, "base64", false},
      {std::string(1200, 'x'), true, "base64", false},  // longer than an SMTP line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.encoding);
    content.body = c.body;
    const ComposedMessage m = composeMessage(content, stamp, c.eightBitAllowed);
    EXPECT_EQ(m.needsEightBitMime, c.needsEightBitMime);
    EXPECT_NE(m.text.find("Content-Transfer-Encoding: " + std::string(c.encoding) + "\r\n"),
              std::string::npos);
    // SMTP allows 1000 bytes a line, of which CR LF takes two.
    EXPECT_LE(longestLine(m.text), 998u);
    EXPECT_TRUE(
        m.text.starts_with("Date: Mon, 01 Jul 2024 09:05:00 +0900\r\n"
                           "From: from@example.com\r\nTo: to@example.com\r\n"
                           "Subject: =?UTF-8?B?"));
    EXPECT_NE(m.text.find("\r\nMessage-ID: <id@example.com>\r\n"), std::string::npos);
    EXPECT_TRUE(m.text.ends_with("\r\n"));
  }
}

TEST(MailMessageTest, AttachmentIsABase64Part) {
  const MessageStamp stamp{"date", "<id@x>", "=_bsmtp_1"};
  MailContent content{"a@x", "b@x", "s", "body",
                      Attachment{"写真 1.jpg", std::string("\0\x01\xff", 3)}};
  const std::string text = composeMessage(content, stamp, true).text;
  EXPECT_NE(text.find("Content-Type: multipart/mixed; boundary=\"=_bsmtp_1\"\r\n"),
            std::string::npos);
  // A name outside ASCII is written in the RFC 2231 form, as percent-encoded UTF-8 in numbered
  // pieces; the space becomes %20.
  EXPECT_NE(text.find("filename*0*=UTF-8''%E5%86%99%E7%9C%9F%201.jpg\r\n"), std::string::npos);
  // The bytes 00 01 FF are the 6-bit groups 0, 0, 7 and 63, which gives "AAH/". The closing
  // boundary must follow directly.
  EXPECT_NE(text.find("\r\n\r\nAAH/\r\n--=_bsmtp_1--\r\n"), std::string::npos);

  content.attachment->fileName = "report.pdf";
  EXPECT_NE(composeMessage(content, stamp, true).text.find("filename=\"report.pdf\"\r\n"),
            std::string::npos);
}

// Lines of at most 78 characters where the text can be folded, 998 ever.
TEST(MailMessageTest, LongHeadersAreFolded) {
  std::string longName;
  for (int i = 0; i < 40; ++i) longName += "会議資料";  // 160 characters, 480 bytes
  std::string longWords;
  for (int i = 0; i < 60; ++i) longWords += "agenda ";
  // No space to fold at, so only the hard limit of 998 applies; 950 leaves room for the header's
  // name.
  const std::string oneLongWord(950, 'x');
  const struct {
    const char* what;
    std::string subject;
    std::string fileName;
    size_t longest;
  } cases[] = {
      {"Japanese subject and file name", longName, longName + ".pdf", 78},
      {"ASCII words", longWords, longWords + ".txt", 78},
      {"a word longer than any line", oneLongWord, oneLongWord, 998},
      {"quotes in the name", "s", std::string(120, '"'), 78},
  };
  const MessageStamp stamp{"date", "<id@x>", "=_bsmtp_1"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const MailContent content{"a@x", "b@x", c.subject, "body", Attachment{c.fileName, "x"}};
    const std::string text = composeMessage(content, stamp, true).text;
    const std::string headers = text.substr(0, text.find("\r\n\r\nAA"));
    EXPECT_LE(longestLine(headers), c.longest) << headers;
  }
}

}  // namespace
}  // namespace bsmtp
