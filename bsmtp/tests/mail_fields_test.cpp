/*
 * Checks the parsing of typed server texts and the filter for mail addresses, using tables of
 * accepted and refused input. Each entry runs under a trace or prints its text, so a failure names
 * the input. The functions are called directly, with no connection or shared state.
 */
#include "bsmtp/mail_fields.h"

#include <gtest/gtest.h>

namespace bsmtp {
namespace {

TEST(MailFieldsTest, ServerTexts) {
  struct Case {
    std::string_view text;
    bool valid;
    std::string_view host;
    uint16_t port;
    std::string_view login;
  };
  const Case cases[] = {
      {"smtp.example.com", true, "smtp.example.com", 587, ""},
      {" smtp.example.com:25 ", true, "smtp.example.com", 25, ""},
      {"smtp.example.com:465", true, "smtp.example.com", 465, ""},
      {"127.0.0.1:2525", true, "127.0.0.1", 2525, ""},
      {"[::1]:25", true, "::1", 25, ""},
      {"[2001:db8::1]", true, "2001:db8::1", 587, ""},
      {"me@example.com@smtp.example.com:587", true, "smtp.example.com", 587, "me@example.com"},
      {"", false, "", 0, ""},
      {"smtp.example.com:", false, "", 0, ""},
      {"smtp.example.com:0", false, "", 0, ""},
      {"smtp.example.com:65536", false, "", 0, ""},
      {"smtp.example.com:25x", false, "", 0, ""},
      {"smtp example.com", false, "", 0, ""},
      {"smtp.example.com/x", false, "", 0, ""},
      {"[::1", false, "", 0, ""},
      {"@smtp.example.com", false, "", 0, ""},
      {"-smtp.example.com", false, "", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    const std::optional<ServerAddress> server = parseServer(c.text);
    // ASSERT leaves the whole test at a mismatch, so the reads below never touch an empty
    // optional.
    ASSERT_EQ(server.has_value(), c.valid);
    if (!server) continue;
    EXPECT_EQ(server->host, c.host);
    EXPECT_EQ(server->port, c.port);
    EXPECT_EQ(server->login, c.login);
  }
  EXPECT_TRUE(parseServer("mail.example.com:465")->implicitTls());
  EXPECT_FALSE(parseServer("mail.example.com")->implicitTls());
}

TEST(MailFieldsTest, PlainAddresses) {
  for (const std::string_view good :
       {"user@example.com", "first.last+tag@mail.example.co.jp", "a_b-c@x", "x@127.0.0.1"}) {
    EXPECT_TRUE(isPlainAddress(good)) << good;
  }
  // The entry with CR LF matters because runSession puts addresses straight into command lines,
  // where a line break would start a second command.
  for (const std::string_view bad :
       {"", "user", "@example.com", "user@", "user@@example.com", "us er@example.com",
        "<user@example.com>", "user@example.com>", "a,b@example.com", "\"q\"@example.com",
        "user@exa mple.com", "user@.example.com", "user@example..com", "user@example.com.",
        "ユーザー@example.com", "user@example.com\r\nRCPT TO:<x@y>"}) {
    EXPECT_FALSE(isPlainAddress(bad)) << bad;
  }
  // 262 characters, refused for length alone.
  EXPECT_FALSE(isPlainAddress(std::string(250, 'a') + "@example.com"));
  EXPECT_EQ(domainOf("user@example.com"), "example.com");
}

}  // namespace
}  // namespace bsmtp
