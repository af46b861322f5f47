/*
 * Sends mail through a library loaded at the first send. send binds the functions, converts the
 * six texts to narrow strings, registers the two callbacks where the library takes them, calls
 * SendMail and clears the callbacks again. While SendMail runs, the library can call askPassword
 * and loginResult, which reach the caller's LoginRequests through the context pointer.
 */
#include "app/netsync/smtp_library.h"

#include <cstring>

#include "base/ansi_codec.h"
#include "base/files.h"
#include "base/secret.h"
#include "base/text.h"

namespace app::netsync {
namespace {

// A text for the library: the ANSI code page, or UTF-8 after its mark.
std::string forLibrary(const std::u16string& text) {
  if (std::optional<std::string> ansi = base::utf16ToAnsi(text)) return *ansi;
  return "\xEF\xBB\xBF" + base::toUtf8(text);
}

int BSMTP_CALL askPassword(void* context, const char* server, const char* login, char* password,
                           int capacity) {
  const auto& requests = *static_cast<const LoginRequests*>(context);
  if (!requests.askPassword || capacity <= 0) return 0;
  // No exception may cross the library's C interface, so one thrown here counts as no password.
  try {
    std::optional<std::u16string> answer =
        requests.askPassword(base::fromUtf8(server), base::fromUtf8(login));
    if (!answer) return 0;
    std::string utf8 = base::toUtf8(*answer);
    base::wipeSecret(*answer);
    // The closing zero needs room too: with a capacity of 8, 7 bytes fit, and 8 are refused rather
    // than cut short.
    const bool fits = utf8.size() < static_cast<size_t>(capacity);
    if (fits) std::memcpy(password, utf8.c_str(), utf8.size() + 1);
    base::wipeSecret(utf8);
    return fits ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

void BSMTP_CALL loginResult(void* context, int accepted) {
  const auto& requests = *static_cast<const LoginRequests*>(context);
  try {
    if (requests.loginResult) requests.loginResult(accepted != 0);
  } catch (...) {
    // Whether a password is remembered is not worth failing the send for.
  }
}

}  // namespace

std::u16string defaultSmtpLibraryFile() {
#ifdef _WIN32
  return u"BSMTP.DLL";
#else
  return u"libbsmtp.so";
#endif
}

SmtpLibrary::SmtpLibrary(std::u16string fileName) : fileName_(std::move(fileName)) {}

const SmtpLibrary::Functions* SmtpLibrary::bind(std::u16string& failure) {
  // A successful binding is kept for later sends; after a failure functions_ stays empty, so the
  // next send tries again.
  if (functions_) return &*functions_;
  if (!library_.load(fileName_)) {
    failure = fileName_ + u" を読み込めません: " + library_.error();
    return nullptr;
  }
  Functions f{reinterpret_cast<decltype(&::SendMail)>(library_.symbol("SendMail")),
              reinterpret_cast<decltype(&::SetLoginHandler)>(library_.symbol("SetLoginHandler"))};
  // SetLoginHandler is ours; a library with SendMail alone sends without
  // asking for a password.
  if (f.sendMail == nullptr) {
    failure = fileName_ + u" に関数 SendMail がありません";
    library_.unload();
    return nullptr;
  }
  functions_ = f;
  return &*functions_;
}

std::u16string SmtpLibrary::send(const MailFields& fields, const LoginRequests& login) {
  std::u16string failure;
  const Functions* f = bind(failure);
  if (f == nullptr) return failure;
  // These strings are named so that the pointers passed to SendMail stay valid during the call.
  const std::string server = forLibrary(fields.server), recipient = forLibrary(fields.recipient),
                    sender = forLibrary(fields.sender), subject = forLibrary(fields.subject),
                    body = forLibrary(fields.body), attachment = forLibrary(fields.attachment);
  if (f->setLoginHandler != nullptr) {
    // The library gets a borrowed pointer to login; the callbacks turn it back into a const
    // reference.
    f->setLoginHandler(&askPassword, &loginResult, const_cast<LoginRequests*>(&login));
  }
  const char* result = f->sendMail(server.c_str(), recipient.c_str(), sender.c_str(),
                                   subject.c_str(), body.c_str(), attachment.c_str());
  // The library's text is copied before the next call into it.
  std::u16string text = result != nullptr ? base::decodeText(result) : std::u16string();
  if (f->setLoginHandler != nullptr) f->setLoginHandler(nullptr, nullptr, nullptr);
  return text;
}

}  // namespace app::netsync
