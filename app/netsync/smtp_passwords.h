// SMTP passwords remembered for the signed-in user: "smtppass.dat" beside
// the program, one "server,login,protected password" line each, the password
// protected by the system for this user (DPAPI) and written as base64. Where
// the system offers no such protection nothing is remembered.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app::netsync {

inline constexpr char16_t kPasswordFileName[] = u"smtppass.dat";

struct PasswordEntry {
  std::u16string server;  // "host:port"
  std::u16string login;
  std::string protectedPassword;  // as the system protected it
};

// The entries of the file's bytes; malformed lines are left out.
std::vector<PasswordEntry> passwordEntries(std::string_view bytes);
std::vector<std::u16string> passwordFileLines(const std::vector<PasswordEntry>& entries);

class RememberedPasswords {
 public:
  explicit RememberedPasswords(std::u16string path) : path_(std::move(path)) {}

  // The password remembered for the login at the server, if any.
  std::optional<std::u16string> find(const std::u16string& server,
                                     const std::u16string& login) const;
  // Remembers it (replacing an older one) where the system can protect it.
  void remember(const std::u16string& server, const std::u16string& login,
                const std::u16string& password);
  // Drops a password the server refused.
  void forget(const std::u16string& server, const std::u16string& login);

 private:
  std::vector<PasswordEntry> read() const;
  void write(const std::vector<PasswordEntry>& entries);
  std::u16string path_;
};

}  // namespace app::netsync
