// The connection to the server: TCP with a time-out on every wait, and TLS
// over it (OpenSSL on Linux, Schannel on Windows) with the server's
// certificate and name always verified.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace bsmtp {

// The longest wait for each stage of the dialogue (RFC 5321 4.5.3.2): a
// server still working on the mail is given the time it may take.
struct StageTimeouts {
  int greetingMs = 5 * 60 * 1000;
  int commandMs = 5 * 60 * 1000;  // EHLO, STARTTLS and the TLS handshake, AUTH, MAIL, RCPT
  int dataStartMs = 2 * 60 * 1000;
  int dataBlockMs = 3 * 60 * 1000;  // each write of the message
  int finalReplyMs = 10 * 60 * 1000;
};

struct TransportOptions {
  int timeoutMs = 30000;    // connecting, and TLS from the first byte
  StageTimeouts stages;     // the dialogue's waits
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
  // The longest wait of the sends and receives that follow.
  virtual void setTimeout(int ms) = 0;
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
