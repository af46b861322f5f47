/*
 * Checks the request, reads the attachment, connects and hands the open transport to runSession,
 * whose result becomes the answer. Each step returns its own error text at once, so a bad address
 * or unreadable file is reported before a connection is opened. The message's date, ID and
 * boundary are made once per call, just before the session.
 */
#include "bsmtp/mail_sender.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <random>
#include <sstream>

#include "bsmtp/ascii.h"
#include "bsmtp/mail_fields.h"
#include "bsmtp/mime_text.h"

namespace bsmtp {
namespace {

std::string randomHex(size_t bytes) {
  std::random_device device;
  std::string hex;
  for (size_t i = 0; i < bytes; ++i) {
    char two[3];
    // One byte gives two digits, so randomHex(16) returns 32 characters; the third char of `two`
    // holds the NUL.
    std::snprintf(two, sizeof two, "%02x", static_cast<unsigned>(device() & 0xff));
    hex += two;
  }
  return hex;
}

// The local time's offset from UTC at `now`, in minutes.
int localOffsetMinutes(std::time_t now) {
  std::tm local{};
  std::tm utc{};
#ifdef _WIN32
  localtime_s(&local, &now);
  gmtime_s(&utc, &now);
#else
  localtime_r(&now, &local);
  gmtime_r(&now, &utc);
#endif
  // Counts whole days too, so a date change between the two clocks does no harm: local 08:30 on 1
  // January against 23:30 UTC on 31 December gives 1440 + 510 - 1410 = 540.
  auto minutes = [](const std::tm& t) {
    const auto days =
        std::chrono::sys_days(std::chrono::year(t.tm_year + 1900) /
                              std::chrono::month(static_cast<unsigned>(t.tm_mon + 1)) /
                              std::chrono::day(static_cast<unsigned>(t.tm_mday)));
    return static_cast<int64_t>(days.time_since_epoch().count()) * 1440 + t.tm_hour * 60 + t.tm_min;
  };
  return static_cast<int>(minutes(local) - minutes(utc));
}

std::optional<std::string> readAttachment(const std::filesystem::path& path, std::string& error) {
  std::error_code code;
  // The overloads with an error code report a missing file without throwing. The size is known
  // before any byte is loaded, and a file of exactly the limit still passes.
  const uintmax_t size = std::filesystem::file_size(path, code);
  if (code || !std::filesystem::is_regular_file(path, code)) {
    error = "添付ファイルを読めません";
    return std::nullopt;
  }
  if (size > kMaxAttachmentBytes) {
    error = "添付ファイルが大きすぎます (32MBまで)";
    return std::nullopt;
  }
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  // Tests `file`, which fails when it could not be opened. An empty file sets the fail bit on
  // `bytes` alone and so goes on as an empty attachment.
  if (!file && !file.eof()) {
    error = "添付ファイルを読めません";
    return std::nullopt;
  }
  // Taking the text from an rvalue stream moves the buffer out instead of copying it.
  return std::move(bytes).str();
}

}  // namespace

MessageStamp newStamp(const std::string& sender, const std::string& body) {
  MessageStamp stamp;
  const std::time_t now = std::time(nullptr);
  stamp.date = mailDate(static_cast<int64_t>(now), localOffsetMinutes(now));
  const std::string_view domain = domainOf(sender);
  stamp.messageId =
      "<" + randomHex(16) + "@" + std::string(domain.empty() ? "localhost" : domain) + ">";
  // Draws again until the boundary is absent from the body, where it could otherwise be read as
  // the end of a part.
  do {
    stamp.boundary = "=_bsmtp_" + randomHex(12);
  } while (body.find(stamp.boundary) != std::string::npos);
  return stamp;
}

std::string sendMail(const MailRequest& request, const TransportOptions& options,
                     const LoginHandler& login) {
  // These four are single-line fields; the body may contain line breaks and is left out of the
  // test.
  if (hasLineBreak(request.server) || hasLineBreak(request.recipient) ||
      hasLineBreak(request.sender) || hasLineBreak(request.subject)) {
    return "サーバー名、アドレスと件名に改行は使えません";
  }
  const std::optional<ServerAddress> server = parseServer(request.server);
  if (!server) return "smtpサーバー名が正しくありません: " + request.server;
  if (!isPlainAddress(request.recipient)) {
    return "宛先のアドレスが正しくありません: " + request.recipient;
  }
  if (!isPlainAddress(request.sender)) {
    return "差出人のアドレスが正しくありません: " + request.sender;
  }

  MailContent content{request.sender, request.recipient, request.subject, request.body, {}};
  if (!request.attachment.empty()) {
    std::string error;
    std::optional<std::string> bytes = readAttachment(request.attachment, error);
    if (!bytes) return error;
    // filename() drops the folder, so the local path does not go into the mail.
    const std::u8string name = request.attachment.filename().u8string();
    content.attachment = Attachment{std::string(name.begin(), name.end()), std::move(*bytes)};
  }

  std::string error;
  const std::unique_ptr<Transport> transport =
      connectTransport(server->host, server->port, options, error);
  if (!transport) return error;
  // On port 465 the server expects a TLS handshake first, so this must precede anything runSession
  // sends.
  if (server->implicitTls() && !transport->startTls(server->host)) return transport->error();
  return runSession(*transport, *server, content, newStamp(request.sender, request.body), login,
                    options.stages);
}

}  // namespace bsmtp
