// The mail library BSMTP, bound by file name at the first send: its
// SendMail takes the window's six texts and returns an empty text or the
// error. A library that cannot be loaded is reported as the send's error.
// Our own library also exports SetLoginHandler, through which it asks for a
// password; one without that export is used all the same.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "bsmtp/bsmtp.h"
#include "platform/shared_library.h"

namespace app::netsync {

struct MailFields {
  std::u16string server;
  std::u16string recipient;
  std::u16string sender;
  std::u16string subject;
  std::u16string body;
  std::u16string attachment;  // a file's full path, or empty
};

// What the library asks of the caller when the server wants a login. Called
// on the thread that sends.
struct LoginRequests {
  // The password for `login` at `server`; nothing when there is none.
  std::function<std::optional<std::u16string>(const std::u16string& server,
                                              const std::u16string& login)>
      askPassword;
  std::function<void(bool accepted)> loginResult;
};

// "BSMTP.DLL" on Windows (found beside the program first), "libbsmtp.so"
// elsewhere.
std::u16string defaultSmtpLibraryFile();

class SmtpLibrary {
 public:
  explicit SmtpLibrary(std::u16string fileName = defaultSmtpLibraryFile());

  // Sends the mail; empty when it was sent, else the library's text (or why
  // the library could not be used). Texts the ANSI code page cannot hold go
  // as UTF-8 with a byte-order mark, which the library reads as such.
  std::u16string send(const MailFields& fields, const LoginRequests& login);

 private:
  struct Functions {
    decltype(&::SendMail) sendMail;
    decltype(&::SetLoginHandler) setLoginHandler;  // null: a library without it
  };
  const Functions* bind(std::u16string& failure);

  std::u16string fileName_;
  platform::SharedLibrary library_;
  std::optional<Functions> functions_;
};

}  // namespace app::netsync
