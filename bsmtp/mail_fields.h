// The texts the caller hands over, checked before anything is sent: the
// server ("host", "host:port", optionally "login@" in front) and the plain
// shape of a mail address.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bsmtp {

inline constexpr uint16_t kSubmissionPort = 587;   // when the server names none
inline constexpr uint16_t kImplicitTlsPort = 465;  // TLS from the first byte

struct ServerAddress {
  std::string host;  // a name, an IPv4 address or an IPv6 address (no brackets)
  uint16_t port = kSubmissionPort;
  std::string login;  // empty: the sender's address logs in
  bool implicitTls() const { return port == kImplicitTlsPort; }
};

// "host", "host:port", "[v6]", "[v6]:port", each optionally after "login@".
// Nothing for an empty host, a bad port or characters no host name has.
std::optional<ServerAddress> parseServer(std::string_view text);

// A plain address "local@domain": no spaces, quotes, brackets or commas, one
// "@", a domain of letters, digits, hyphens and dots; at most 254 characters.
bool isPlainAddress(std::string_view address);

// The part after the "@" of an address checked by isPlainAddress.
std::string_view domainOf(std::string_view address);

}  // namespace bsmtp
