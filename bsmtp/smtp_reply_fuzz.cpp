// libFuzzer target: the SMTP reply reader and the server and address checks
// with any bytes, as a hostile server or a typed text could send them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "bsmtp/mail_fields.h"
#include "bsmtp/smtp_reply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const bsmtp::ReplyParse parse = bsmtp::parseReply(bytes);
  if (parse.status == bsmtp::ReplyStatus::Complete) {
    if (parse.consumed == 0 || parse.consumed > bytes.size()) __builtin_trap();
    if (parse.reply.code < 200 || parse.reply.code > 599) __builtin_trap();
    (void)bsmtp::parseExtensions(parse.reply);
    (void)parse.reply.text();
  }
  if (const auto server = bsmtp::parseServer(bytes)) {
    if (server->host.empty() || server->port == 0) __builtin_trap();
  }
  (void)bsmtp::isPlainAddress(bytes);
  return 0;
}
