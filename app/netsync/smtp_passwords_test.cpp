/*
 * Tests the password file's format alone, without the system's protection: entries become lines,
 * damaged lines follow, and reading must give back just the entries.
 */
#include "app/netsync/smtp_passwords.h"

#include <gtest/gtest.h>

namespace app::netsync {
namespace {

TEST(SmtpPasswordsTest, FileLinesRoundTripAndDamagedLinesAreLeftOut) {
  // The first password's bytes are not valid UTF-8, so they survive only as base64.
  const std::vector<PasswordEntry> entries = {
      {u"smtp.example.com:587", u"alice@example.com", std::string("\x01\x02\xff", 3)},
      {u"127.0.0.1:465", u"bob", "blob"}};
  std::string bytes;
  for (const std::u16string& line : passwordFileLines(entries)) {
    bytes += std::string(line.begin(), line.end()) + "\r\n";
  }
  // In order: too few fields, no server, no login, bad base64, an empty password.
  bytes += "no commas\r\n,login,YQ==\r\nserver,,YQ==\r\nserver,login,!!!\r\nserver,login,\r\n";
  const std::vector<PasswordEntry> read = passwordEntries(bytes);
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].server, u"smtp.example.com:587");
  EXPECT_EQ(read[0].login, u"alice@example.com");
  EXPECT_EQ(read[0].protectedPassword, std::string("\x01\x02\xff", 3));
  EXPECT_EQ(read[1].protectedPassword, "blob");
}

}  // namespace
}  // namespace app::netsync
