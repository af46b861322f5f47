// The connection to the server: TCP with a time-out on every wait, and TLS
// over it (OpenSSL on Linux, Schannel on Windows) with the server's
// certificate and name always verified.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace bsmtp {

struct TransportOptions {
  int timeoutMs = 30000;    // every connect, send and receive wait
  std::string extraCaFile;  // PEM certificates trusted besides the system's; may be empty
};

class Transport {
 public:
  virtual ~Transport() = default;
  // Sends every byte; false on failure (error() says why).
  [[nodiscard]] virtual bool send(std::string_view bytes) = 0;
  // Appends what arrives next (at least one byte); false on a time-out, a
  // closed connection or a failure.
  [[nodiscard]] virtual bool receive(std::string& out) = 0;
  // Starts TLS, verifying the certificate against `host`; false when the
  // handshake or the verification fails.
  [[nodiscard]] virtual bool startTls(const std::string& host) = 0;
  virtual bool secure() const = 0;
  // This end's address as an EHLO argument: "[192.0.2.1]" or "[IPv6:...]".
  virtual std::string localAddressLiteral() const = 0;
  // What the last failure was, in Japanese, for the user.
  virtual const std::string& error() const = 0;
};

// Connects to the host and port (every address the name resolves to, in
// turn); nothing, with `error` set, when none answers.
std::unique_ptr<Transport> connectTransport(const std::string& host, uint16_t port,
                                            const TransportOptions& options, std::string& error);

}  // namespace bsmtp
