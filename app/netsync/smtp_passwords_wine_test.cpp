// Remembered SMTP passwords on Windows (run under Wine): kept protected for
// the user by DPAPI, never in the clear, found again, and forgotten.
#include <windows.h>

#include <cstdio>
#include <string>

#include "app/netsync/smtp_passwords.h"
#include "base/files.h"
#include "base/text.h"

namespace {

int failures = 0;

// A failed check is counted and the run goes on, so one run reports them all.
void check(bool ok, const char* what) {
  std::printf("%s %s\n", ok ? "ok  " : "FAIL", what);
  if (!ok) ++failures;
}

}  // namespace

int main() {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  const std::u16string path =
      std::u16string(reinterpret_cast<const char16_t*>(temp)) + u"dayleaf_smtppass_test.dat";
  // A file left by an earlier run would bring in entries of its own.
  base::removeFile(path);

  app::netsync::RememberedPasswords passwords(path);
  const std::u16string server = u"smtp.example.com:587";
  passwords.remember(server, u"alice@example.com", u"秘密のpassword");
  passwords.remember(server, u"bob", u"other");
  // An unreadable file becomes empty text, which the next check catches; the search for clear
  // passwords would pass on it.
  const std::string bytes = base::readBytes(path).value_or("");
  check(!bytes.empty(), "the password file is written");
  check(bytes.find("password") == std::string::npos &&
            bytes.find(base::toUtf8(u"秘密")) == std::string::npos &&
            bytes.find("other") == std::string::npos,
        "no password stands in it in the clear");
  // This password mixes Japanese and ASCII, so it also tests the way through UTF-8 and back.
  check(passwords.find(server, u"alice@example.com") == u"秘密のpassword", "alice's is found");
  check(passwords.find(server, u"bob") == u"other", "bob's is found");
  check(!passwords.find(u"smtp.example.com:465", u"bob"), "none for another server");

  passwords.remember(server, u"bob", u"newer");
  // find takes the first match, so an old entry left in the file would show here.
  check(passwords.find(server, u"bob") == u"newer", "a newer password replaces the old one");
  passwords.forget(server, u"alice@example.com");
  check(!passwords.find(server, u"alice@example.com"), "a refused password is forgotten");
  passwords.forget(server, u"bob");
  // Alice's entry is already gone, so forgetting bob empties the list, and write then removes the
  // file.
  check(!base::fileExists(path), "the file goes with its last entry");
  return failures == 0 ? 0 : 1;
}
