/*
 * Keeps protected passwords in a small text file, one account a line. Nothing is cached: find,
 * remember and forget each read the file anew, and a change writes the whole list back.
 * passwordEntries and passwordFileLines convert between lines and entries; only find turns a
 * protected password back into text.
 */
#include "app/netsync/smtp_passwords.h"

#include <algorithm>

#include "base/base64.h"
#include "base/files.h"
#include "base/secret.h"
#include "base/text.h"
#include "platform/password_protection.h"

namespace app::netsync {
namespace {

// The comparison is exact, and the port is part of the server: "smtp.example.com:587" and
// "smtp.example.com:465" are two accounts.
bool sameAccount(const PasswordEntry& e, const std::u16string& server,
                 const std::u16string& login) {
  return e.server == server && e.login == login;
}

}  // namespace

std::vector<PasswordEntry> passwordEntries(std::string_view bytes) {
  std::vector<PasswordEntry> entries;
  for (const std::u16string& line : base::splitLines(base::decodeText(bytes))) {
    const std::vector<std::u16string> fields = base::split(line, u',');
    // Base64 has no comma, so the protected password cannot add a field of its own.
    if (fields.size() != 3 || fields[0].empty() || fields[1].empty()) continue;
    std::optional<std::string> blob = base::fromBase64(base::toUtf8(fields[2]));
    if (!blob || blob->empty()) continue;
    entries.push_back({fields[0], fields[1], std::move(*blob)});
  }
  return entries;
}

std::vector<std::u16string> passwordFileLines(const std::vector<PasswordEntry>& entries) {
  std::vector<std::u16string> lines;
  for (const PasswordEntry& e : entries) {
    lines.push_back(e.server + u"," + e.login + u"," +
                    base::fromUtf8(base::toBase64(e.protectedPassword)));
  }
  return lines;
}

std::vector<PasswordEntry> RememberedPasswords::read() const {
  // A file that does not exist yet reads as no entries, so the first remember starts from an empty
  // list.
  const std::optional<std::string> bytes = base::readBytes(path_);
  return bytes ? passwordEntries(*bytes) : std::vector<PasswordEntry>{};
}

void RememberedPasswords::write(const std::vector<PasswordEntry>& entries) {
  if (entries.empty()) {
    base::removeFile(path_);
    return;
  }
  // A password that cannot be remembered is asked for again: no message.
  (void)base::writeLines(path_, passwordFileLines(entries));
}

std::optional<std::u16string> RememberedPasswords::find(const std::u16string& server,
                                                        const std::u16string& login) const {
  if (!platform::canProtectForUser()) return std::nullopt;
  for (const PasswordEntry& e : read()) {
    if (!sameAccount(e, server, login)) continue;
    std::optional<std::string> secret = platform::unprotectForUser(e.protectedPassword);
    // A password the system cannot unprotect counts as none; its entry stays in the file.
    if (!secret) return std::nullopt;
    std::u16string password = base::fromUtf8(*secret);
    base::wipeSecret(*secret);
    return password;
  }
  return std::nullopt;
}

void RememberedPasswords::remember(const std::u16string& server, const std::u16string& login,
                                   const std::u16string& password) {
  if (!platform::canProtectForUser()) return;
  std::string secret = base::toUtf8(password);
  std::optional<std::string> blob = platform::protectForUser(secret);
  // Wiped before the result is checked, so that the clear copy goes on failure too.
  base::wipeSecret(secret);
  if (!blob) return;
  std::vector<PasswordEntry> entries = read();
  // Removing before adding leaves one entry for the account, at the end of the list; find would
  // otherwise stop at the older one.
  std::erase_if(entries, [&](const PasswordEntry& e) { return sameAccount(e, server, login); });
  entries.push_back({server, login, std::move(*blob)});
  write(entries);
}

void RememberedPasswords::forget(const std::u16string& server, const std::u16string& login) {
  std::vector<PasswordEntry> entries = read();
  const size_t before = entries.size();
  std::erase_if(entries, [&](const PasswordEntry& e) { return sameAccount(e, server, login); });
  // An unknown account leaves the file untouched.
  if (entries.size() != before) write(entries);
}

}  // namespace app::netsync
