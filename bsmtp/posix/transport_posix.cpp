// The connection on Linux: a non-blocking socket waited on with poll(), and
// TLS through OpenSSL with the system's trusted certificates.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "bsmtp/transport.h"
#include "bsmtp/transport_texts.h"

namespace bsmtp {
namespace {

// Reports the earliest queued error and empties the queue, because SSL_get_error also looks at it
// and a leftover entry would distort the next result.
std::string openSslError() {
  const unsigned long code = ERR_get_error();
  ERR_clear_error();
  if (code == 0) return "unknown";
  char text[256];
  ERR_error_string_n(code, text, sizeof text);
  return text;
}

// Decides in startTls how the certificate is matched. The buffer has the size of an IPv6 address,
// which also holds an IPv4 one.
bool isIpAddress(const std::string& host) {
  unsigned char address[sizeof(in6_addr)];
  return inet_pton(AF_INET, host.c_str(), address) == 1 ||
         inet_pton(AF_INET6, host.c_str(), address) == 1;
}

// OpenSSL writes to the socket with write(), which raises SIGPIPE when the
// server has closed it; the caller's process must not die of that. While this
// lives the calling thread holds SIGPIPE back, and a SIGPIPE raised meanwhile
// is taken off before it is let through again (the write reports EPIPE).
class SigpipeHeld {
 public:
  SigpipeHeld() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    sigset_t pending;
    // Looked up before blocking: a SIGPIPE already waiting belongs to the program, and the
    // destructor leaves it in place.
    sigpending(&pending);
    wasPending_ = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
  }
  ~SigpipeHeld() {
    sigset_t pending;
    sigpending(&pending);
    if (!wasPending_ && sigismember(&pending, SIGPIPE) == 1) {
      const timespec none{0, 0};
      // A zero time-out takes the signal without waiting; an interrupted call is repeated.
      while (sigtimedwait(&pipe_, nullptr, &none) < 0 && errno == EINTR) {
      }
    }
    // Must come after the signal was taken off, since restoring the mask would deliver it.
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  }
  SigpipeHeld(const SigpipeHeld&) = delete;
  SigpipeHeld& operator=(const SigpipeHeld&) = delete;

 private:
  sigset_t pipe_;
  sigset_t previous_;
  bool wasPending_ = false;
};

// Carries one connection, first as plain bytes and, once startTls has created `ssl_`, through
// OpenSSL. send and receive try the call first and use poll() just when it would block, so the
// socket must be non-blocking. Failures return false and leave their text in `error_`.
class PosixTransport final : public Transport {
 public:
  PosixTransport(int socket, const TransportOptions& options) : fd_(socket), options_(options) {}
  ~PosixTransport() override {
    // The TLS object goes before the socket it uses. SSL_set_fd does not hand over ownership, so
    // the descriptor is closed here and once.
    if (ssl_ != nullptr) SSL_free(ssl_);
    if (context_ != nullptr) SSL_CTX_free(context_);
    close(fd_);
  }

  // Returns true when the socket or OpenSSL has accepted all bytes, which does not mean that the
  // server has read them.
  bool send(std::string_view bytes) override {
    const SigpipeHeld held;
    while (!bytes.empty()) {
      ssize_t sent = 0;
      if (ssl_ != nullptr) {
        size_t written = 0;
        const int result = SSL_write_ex(ssl_, bytes.data(), bytes.size(), &written);
        if (result <= 0) {
          // On a retry `bytes` is unchanged, as OpenSSL requires an interrupted write to be
          // repeated with the same data.
          if (!waitForTls(SSL_get_error(ssl_, result))) return false;
          continue;
        }
        sent = static_cast<ssize_t>(written);
      } else {
        sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0) {
          if ((errno == EAGAIN || errno == EWOULDBLOCK) && wait(POLLOUT)) continue;
          if (errno == EINTR) continue;
          // Keeps a text that wait() has set, so a time-out is not reported as the EAGAIN that led
          // to it.
          if (error_.empty()) error_ = texts::connectionLost(std::strerror(errno));
          return false;
        }
      }
      bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
  }

  // Appends one chunk of 1 to 4096 bytes to `out` and keeps what was there. A chunk can end in the
  // middle of a line, so a caller that needs lines must call again.
  bool receive(std::string& out) override {
    const SigpipeHeld held;  // reading TLS may write (an alert, a key update)
    char chunk[4096];
    while (true) {
      if (ssl_ != nullptr) {
        size_t got = 0;
        const int result = SSL_read_ex(ssl_, chunk, sizeof chunk, &got);
        if (result > 0) {
          out.append(chunk, got);
          return true;
        }
        const int reason = SSL_get_error(ssl_, result);
        // The server ended the TLS stream with a close notice.
        if (reason == SSL_ERROR_ZERO_RETURN) {
          error_ = texts::closedByServer();
          return false;
        }
        if (!waitForTls(reason)) return false;
        continue;
      }
      const ssize_t got = recv(fd_, chunk, sizeof chunk, 0);
      if (got > 0) {
        out.append(chunk, static_cast<size_t>(got));
        return true;
      }
      if (got == 0) {
        error_ = texts::closedByServer();
        return false;
      }
      if (errno == EINTR) continue;
      if ((errno == EAGAIN || errno == EWOULDBLOCK) && wait(POLLIN)) continue;
      if (error_.empty()) error_ = texts::connectionLost(std::strerror(errno));
      return false;
    }
  }

  // Runs the handshake on the socket that is already connected. It expects a transport without
  // TLS, as `context_` and `ssl_` are simply assigned; the destructor frees them after a failure
  // too.
  bool startTls(const std::string& host) override {
    const SigpipeHeld held;
    context_ = SSL_CTX_new(TLS_client_method());
    if (context_ == nullptr) return tlsFailed(openSslError());
    SSL_CTX_set_min_proto_version(context_, TLS1_2_VERSION);
    if (SSL_CTX_set_default_verify_paths(context_) != 1) return tlsFailed(openSslError());
    // The extra file adds to the system's certificates loaded above and does not replace them.
    if (!options_.extraCaFile.empty() &&
        SSL_CTX_load_verify_locations(context_, options_.extraCaFile.c_str(), nullptr) != 1) {
      error_ = texts::caFileUnreadable(options_.extraCaFile);
      return false;
    }
    // A client's default mode completes the handshake whatever the certificate check found; this
    // makes a failed check end it.
    SSL_CTX_set_verify(context_, SSL_VERIFY_PEER, nullptr);
    ssl_ = SSL_new(context_);
    if (ssl_ == nullptr || SSL_set_fd(ssl_, fd_) != 1) return tlsFailed(openSslError());
    if (isIpAddress(host)) {
      // An address is matched against the certificate's IP entries. No server name is sent, since
      // that extension carries DNS names alone.
      if (X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl_), host.c_str()) != 1) {
        return tlsFailed(openSslError());
      }
    } else {
      // A pattern such as "w*.example.com" no longer matches, while "*.example.com" still does.
      SSL_set_hostflags(ssl_, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
      // The first call tells the server which certificate to present; the second has the name
      // checked. Without the second, a valid certificate for another host would pass.
      if (SSL_set_tlsext_host_name(ssl_, host.c_str()) != 1 ||
          SSL_set1_host(ssl_, host.c_str()) != 1) {
        return tlsFailed(openSslError());
      }
    }
    while (true) {
      const int result = SSL_connect(ssl_);
      if (result == 1) break;
      const int reason = SSL_get_error(ssl_, result);
      // The handshake takes several rounds on a non-blocking socket. Each wait gets the full
      // time-out, so the whole can last longer than one.
      if (reason == SSL_ERROR_WANT_READ || reason == SSL_ERROR_WANT_WRITE) {
        if (!wait(reason == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT)) return false;
        continue;
      }
      // Tells a refused certificate from other failures. If the handshake broke before the check,
      // the result is still X509_V_OK and the general text below is used.
      const long verified = SSL_get_verify_result(ssl_);
      if (verified != X509_V_OK) {
        ERR_clear_error();
        error_ = texts::certificateRefused(X509_verify_cert_error_string(verified));
        return false;
      }
      // When the connection simply ended, OpenSSL's queue may be empty and would yield just
      // "unknown".
      return tlsFailed(reason == SSL_ERROR_SYSCALL || reason == SSL_ERROR_ZERO_RETURN
                           ? std::string("connection closed")
                           : openSslError());
    }
    // Reached after a completed handshake alone, so secure() stays false on every failure path.
    secure_ = true;
    return true;
  }

  bool secure() const override { return secure_; }
  // Changes this transport's own copy of the options; it applies from the next wait on.
  void setTimeout(int ms) override { options_.timeoutMs = ms; }
  const std::string& error() const override { return error_; }

  std::string localAddressLiteral() const override {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    char text[INET6_ADDRSTRLEN] = "127.0.0.1";
    if (getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
      if (address.ss_family == AF_INET6) {
        inet_ntop(AF_INET6, &reinterpret_cast<sockaddr_in6*>(&address)->sin6_addr, text,
                  sizeof text);
        return std::string("[IPv6:") + text + "]";
      }
      inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(&address)->sin_addr, text, sizeof text);
    }
    return std::string("[") + text + "]";
  }

 private:
  bool wait(short events) {
    pollfd entry{fd_, events, 0};
    while (true) {
      const int ready = poll(&entry, 1, options_.timeoutMs);
      // Also true when poll() reports an error or hang-up; the read or write that follows then
      // finds the cause.
      if (ready > 0) return true;
      if (ready == 0) {
        error_ = texts::timedOut();
        return false;
      }
      // An interrupted poll() starts again with the full time-out.
      if (errno != EINTR) {
        error_ = texts::connectionLost(std::strerror(errno));
        return false;
      }
    }
  }

  // True means the same OpenSSL call should be repeated. The direction comes from OpenSSL, not
  // from the caller, because a TLS read may have to write and the reverse.
  bool waitForTls(int reason) {
    if (reason == SSL_ERROR_WANT_READ) return wait(POLLIN);
    if (reason == SSL_ERROR_WANT_WRITE) return wait(POLLOUT);
    if (reason == SSL_ERROR_SYSCALL || reason == SSL_ERROR_ZERO_RETURN) {
      ERR_clear_error();
      error_ = texts::closedByServer();
    } else {
      error_ = texts::connectionLost(openSslError());
    }
    return false;
  }

  bool tlsFailed(const std::string& why) {
    error_ = texts::tlsFailed(why);
    return false;
  }

  int fd_;
  TransportOptions options_;
  SSL_CTX* context_ = nullptr;
  SSL* ssl_ = nullptr;
  bool secure_ = false;
  std::string error_;
};

// Connects one address within the time-out; the socket, or -1 with `why` set.
int connectAddress(const addrinfo& address, int timeoutMs, std::string& why) {
  // Non-blocking, so connect() returns at once and poll() sets the time limit; the mode stays on
  // for PosixTransport. SOCK_CLOEXEC keeps programs started by this process from inheriting the
  // socket.
  const int fd = socket(address.ai_family, address.ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK,
                        address.ai_protocol);
  if (fd < 0) {
    why = std::strerror(errno);
    return -1;
  }
  if (connect(fd, address.ai_addr, address.ai_addrlen) == 0) return fd;
  if (errno == EINPROGRESS) {
    pollfd entry{fd, POLLOUT, 0};
    int ready = 0;
    do {
      ready = poll(&entry, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    if (ready == 0) {
      why = texts::connectTimedOut();
    } else {
      int status = 0;
      socklen_t length = sizeof status;
      // Writable means just that the attempt is over; SO_ERROR tells whether it succeeded.
      if (ready > 0 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &status, &length) == 0 && status == 0) {
        return fd;
      }
      why = std::strerror(ready > 0 ? status : errno);
    }
  } else {
    why = std::strerror(errno);
  }
  close(fd);
  return -1;
}

}  // namespace

std::unique_ptr<Transport> connectTransport(const std::string& host, uint16_t port,
                                            const TransportOptions& options, std::string& error) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  // Without a socket type the resolver would list each address once per type.
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* addresses = nullptr;
  const std::string service = std::to_string(port);
  if (getaddrinfo(host.c_str(), service.c_str(), &hints, &addresses) != 0 || addresses == nullptr) {
    error = texts::hostNotFound(host);
    return nullptr;
  }
  std::string why;
  int fd = -1;
  // Tries the addresses in the resolver's order until one connects. Each has its own time-out, so
  // three silent ones at 5000 ms take 15 seconds, and `why` keeps the reason of the last.
  for (const addrinfo* a = addresses; a != nullptr && fd < 0; a = a->ai_next) {
    fd = connectAddress(*a, options.timeoutMs, why);
  }
  freeaddrinfo(addresses);
  if (fd < 0) {
    error = texts::cannotConnect(host, port, why);
    return nullptr;
  }
  // The transport now owns the descriptor and closes it.
  return std::make_unique<PosixTransport>(fd, options);
}

}  // namespace bsmtp
