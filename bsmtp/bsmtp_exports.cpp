// The exported functions: ANSI texts converted, the options read from the
// environment, the mail sent, the result kept for the caller to read.
#include <algorithm>
#include <cstring>
#include <optional>

#include "base/ansi_codec.h"
#include "base/files.h"
#include "base/secret.h"
#include "base/text.h"
#include "bsmtp/bsmtp.h"
#include "bsmtp/mail_sender.h"
#include "platform/environment.h"

namespace {

// Used both ways: fromCaller strips these three bytes before decoding, toCaller puts them in front
// of UTF-8 output. A text holding just the mark decodes to an empty one.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

struct LoginCallbacks {
  BsmtpAskPassword ask = nullptr;
  BsmtpLoginResult result = nullptr;
  void* context = nullptr;
};

// Per thread, so a handler set on one thread is not seen by SendMail on another; a thread that
// never sets one has null callbacks.
thread_local LoginCallbacks loginCallbacks;
// Owns the bytes behind the pointer SendMail returns, so it has to outlive the call.
thread_local std::string lastResult;

std::u16string fromCaller(const char* text) {
  if (text == nullptr) return {};
  const std::string_view bytes(text);
  if (bytes.starts_with(kUtf8Mark)) return base::fromUtf8(bytes.substr(kUtf8Mark.size()));
  return base::ansiToUtf16(bytes);
}

// Prefers the code page; when utf16ToAnsi yields nothing, the UTF-8 bytes go out unchanged behind
// the mark.
std::string toCaller(const std::string& utf8) {
  if (std::optional<std::string> ansi = base::utf16ToAnsi(base::fromUtf8(utf8))) return *ansi;
  return std::string(kUtf8Mark) + utf8;
}

// BSMTP_TIMEOUT_MS shortens the waits (tests). BSMTP_CA_FILE adds trusted
// certificates (a test server's own authority) in the test build only: in
// the shipped library nothing outside the system's store can vouch for a
// server. Neither can turn a check off.
bsmtp::TransportOptions optionsFromEnvironment() {
  bsmtp::TransportOptions options;
  if (const auto timeout = platform::environmentVariable("BSMTP_TIMEOUT_MS")) {
    const std::string digits = base::toUtf8(*timeout);
    // Six digits at most keep std::stoi in range, up to 999999 ms. "0" becomes 1, while "-5" or
    // "5s" leaves the defaults alone.
    if (!digits.empty() && digits.size() <= 6 &&
        digits.find_first_not_of("0123456789") == std::string::npos) {
      const int ms = std::max(1, std::stoi(digits));
      options.timeoutMs = ms;
      options.stages = {ms, ms, ms, ms, ms};
    }
  }
#ifdef BSMTP_TEST_BUILD
  if (const auto caFile = platform::environmentVariable("BSMTP_CA_FILE")) {
    options.extraCaFile = base::toUtf8(*caFile);
  }
#endif
  return options;
}

bsmtp::LoginHandler loginHandler(const LoginCallbacks& callbacks) {
  bsmtp::LoginHandler handler;
  if (callbacks.ask != nullptr) {
    // Captures a copy of the callbacks, so the handler does not depend on the thread's variable
    // after it is built.
    handler.askPassword = [callbacks](const std::string& server,
                                      const std::string& login) -> std::optional<std::string> {
      std::string password(1024, '\0');
      const int given = callbacks.ask(callbacks.context, server.c_str(), login.c_str(),
                                      password.data(), static_cast<int>(password.size()));
      std::optional<std::string> result;
      // A return of 0 discards whatever the callback wrote. Nonzero with an empty buffer gives an
      // empty password, which differs from no password.
      if (given != 0) {
        // Forces an end inside the buffer even if the callback filled all 1024 bytes; at most 1023
        // are kept.
        password.back() = '\0';
        result = std::string(password.c_str());
      }
      // Freeing a string does not clear its memory, so the buffer is wiped first. The copy in
      // `result` passes to the caller.
      base::wipeSecret(password);
      return result;
    };
  }
  if (callbacks.result != nullptr) {
    handler.loginResult = [callbacks](bool accepted) {
      callbacks.result(callbacks.context, accepted ? 1 : 0);
    };
  }
  return handler;
}

}  // namespace

extern "C" BSMTP_API const char* BSMTP_CALL SendMail(const char* server, const char* recipient,
                                                     const char* sender, const char* subject,
                                                     const char* body, const char* attachment) {
  // No C++ exception may cross the C interface, so each failure is turned into a result text here.
  try {
    bsmtp::MailRequest request;
    request.server = base::toUtf8(fromCaller(server));
    request.recipient = base::toUtf8(fromCaller(recipient));
    request.sender = base::toUtf8(fromCaller(sender));
    request.subject = base::toUtf8(fromCaller(subject));
    request.body = base::toUtf8(fromCaller(body));
    const std::u16string attachmentPath = fromCaller(attachment);
    // An empty path stays unset, which sendMail takes as no attachment.
    if (!attachmentPath.empty()) request.attachment = base::toPath(attachmentPath);
    lastResult =
        toCaller(bsmtp::sendMail(request, optionsFromEnvironment(), loginHandler(loginCallbacks)));
  } catch (const std::exception& e) {
    lastResult = toCaller(std::string("送信できませんでした: ") + e.what());
  } catch (...) {
    lastResult = toCaller("送信できませんでした");
  }
  return lastResult.c_str();
}

extern "C" BSMTP_API void BSMTP_CALL SetLoginHandler(BsmtpAskPassword ask, BsmtpLoginResult result,
                                                     void* context) {
  // Replaces all three values together; the next SendMail on this thread reads them.
  loginCallbacks = {ask, result, context};
}
