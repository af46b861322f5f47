// A mail library as other makers ship it: SendMail alone, without our
// SetLoginHandler. It sends for real (ASCII texts) through our SMTP code, so
// that a test sees the mail arrive.
#include <string>

#include "bsmtp/bsmtp.h"
#include "bsmtp/mail_sender.h"

extern "C" BSMTP_API const char* BSMTP_CALL SendMail(const char* server, const char* recipient,
                                                     const char* sender, const char* subject,
                                                     const char* body, const char* attachment) {
  static thread_local std::string result;
  bsmtp::MailRequest request{server, recipient, sender, subject, body, std::string(attachment)};
  result = bsmtp::sendMail(request, bsmtp::TransportOptions{}, bsmtp::LoginHandler{});
  return result.c_str();
}
