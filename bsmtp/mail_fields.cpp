/*
 * Parses the server text into host, port and login, and tests mail addresses by shape alone, with
 * no name lookup. The character tests at the top feed the public functions, which report bad input
 * by an empty optional or false. domainOf expects an address that already passed isPlainAddress.
 */
#include "bsmtp/mail_fields.h"

#include <algorithm>

#include "bsmtp/ascii.h"

namespace bsmtp {
namespace {

// An underscore passes in a server name, though isPlainAddress refuses it in a mail domain.
bool isHostChar(char c) {
  return isAlpha(c) || isDigit(c) || c == '-' || c == '.' || c == '_';
}

bool isHostName(std::string_view host) {
  return !host.empty() && host.size() <= 253 && std::all_of(host.begin(), host.end(), isHostChar) &&
         host.front() != '-' && host.front() != '.';
}

// A shape test, not a full parse. The required colon keeps plain digits such as "1234" from
// counting as an address.
bool isIpv6Literal(std::string_view host) {
  return host.size() >= 2 && host.size() <= 45 &&
         std::all_of(host.begin(), host.end(),
                     [](char c) {
                       return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') ||
                              c == ':' || c == '.';
                     }) &&
         host.find(':') != std::string_view::npos;
}

std::optional<uint16_t> parsePort(std::string_view text) {
  // Five digits at most keep the sum below 100000, so `port` cannot overflow before the range
  // test. "00587" reads as 587.
  if (text.empty() || text.size() > 5 || !std::all_of(text.begin(), text.end(), isDigit)) {
    return std::nullopt;
  }
  int port = 0;
  for (const char c : text) port = port * 10 + (c - '0');
  if (port < 1 || port > 65535) return std::nullopt;
  return static_cast<uint16_t>(port);
}

std::string_view trimSpaces(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool isLocalPartChar(char c) {
  if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7f) return false;
  return std::string_view("<>()[]\\,;:\"@").find(c) == std::string_view::npos;
}

}  // namespace

std::optional<ServerAddress> parseServer(std::string_view text) {
  text = trimSpaces(text);
  ServerAddress server;
  if (const size_t at = text.rfind('@'); at != std::string_view::npos) {
    server.login = std::string(text.substr(0, at));
    if (server.login.empty() || hasLineBreak(server.login)) return std::nullopt;
    text = text.substr(at + 1);
  }
  std::string_view host = text;
  std::string_view port;
  if (text.starts_with('[')) {
    const size_t close = text.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    // "[::1]:465" gives the host "::1" and leaves ":465" as the rest.
    host = text.substr(1, close - 1);
    const std::string_view rest = text.substr(close + 1);
    if (!rest.empty()) {
      if (rest.front() != ':') return std::nullopt;
      port = rest.substr(1);
      if (port.empty()) return std::nullopt;
    }
    if (!isIpv6Literal(host)) return std::nullopt;
  } else if (std::count(text.begin(), text.end(), ':') == 1) {
    // Exactly one colon means host and port. Text with more colons can only be a bare IPv6
    // address, which takes a port in the bracketed form alone.
    const size_t colon = text.find(':');
    host = text.substr(0, colon);
    port = text.substr(colon + 1);
    if (port.empty()) return std::nullopt;
    if (!isHostName(host)) return std::nullopt;
  } else if (!isHostName(host) && !isIpv6Literal(host)) {
    return std::nullopt;
  }
  // Empty here means no port was written, since both branches above refuse a colon with nothing
  // after it; the default then stays.
  if (!port.empty()) {
    const std::optional<uint16_t> number = parsePort(port);
    if (!number) return std::nullopt;
    server.port = *number;
  }
  server.host = std::string(host);
  return server;
}

bool isPlainAddress(std::string_view address) {
  if (address.size() > 254) return false;
  const size_t at = address.find('@');
  // `at` is also the length of the local part, so this limits it to 1 to 64 characters.
  if (at == std::string_view::npos || at == 0 || at > 64) return false;
  const std::string_view local = address.substr(0, at);
  const std::string_view domain = address.substr(at + 1);
  if (!std::all_of(local.begin(), local.end(), isLocalPartChar)) return false;
  if (domain.empty() || domain.front() == '.' || domain.back() == '.' ||
      domain.find("..") != std::string_view::npos) {
    return false;
  }
  // The split was at the first "@", so a second one lands in the domain and is refused here.
  return std::all_of(domain.begin(), domain.end(),
                     [](char c) { return isAlpha(c) || isDigit(c) || c == '-' || c == '.'; });
}

// The result points into the argument's characters, which must outlive it.
std::string_view domainOf(std::string_view address) {
  const size_t at = address.rfind('@');
  return at == std::string_view::npos ? std::string_view() : address.substr(at + 1);
}

}  // namespace bsmtp
