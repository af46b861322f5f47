// The connection on Windows: a non-blocking Winsock socket waited on with
// select(), and TLS through Schannel.
#include <winsock2.h>
#include <ws2tcpip.h>

#include <algorithm>
#include <cwchar>
#include <memory>
#include <optional>

#include "bsmtp/transport.h"
#include "bsmtp/transport_texts.h"
#include "bsmtp/win32/raw_channel.h"
#include "bsmtp/win32/schannel_session.h"

namespace bsmtp {
namespace {

// Winsock for the life of the library.
struct WinsockUse {
  // Winsock counts startups, and WSACleanup may balance only one that succeeded, so the result is
  // kept for the destructor.
  WinsockUse() {
    WSADATA data;
    started = WSAStartup(MAKEWORD(2, 2), &data) == 0;
  }
  ~WinsockUse() {
    if (started) WSACleanup();
  }
  bool started = false;
};

bool winsockStarted() {
  // The local static starts Winsock on the first call, once even when threads race here; later
  // calls only return the stored result.
  static WinsockUse use;
  return use.started;
}

// Waits until the socket can be read (or written); false on a time-out.
std::optional<bool> waitFor(SOCKET socket, bool write, int timeoutMs) {
  fd_set set;
  FD_ZERO(&set);
  FD_SET(socket, &set);
  // Windows reports a failed non-blocking connect in the except set, so without it a refused
  // connection would wait out the whole time-out.
  fd_set failed;
  FD_ZERO(&failed);
  FD_SET(socket, &failed);
  // 2500 ms becomes 2 s and 500000 microseconds.
  timeval timeout{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
  const int ready = select(0, write ? nullptr : &set, write ? &set : nullptr, &failed, &timeout);
  if (ready == SOCKET_ERROR) return std::nullopt;
  // Also true when only the except set fired: the caller learns of the failure from its next
  // socket call.
  return ready > 0;
}

// Owns the socket and plays both roles: send() and receive() go through tls_ once it exists, and
// the session reaches the same socket through sendRaw() and receiveRaw().
class WinsockTransport final : public Transport, public RawChannel {
 public:
  WinsockTransport(SOCKET socket, const TransportOptions& options)
      : socket_(socket), options_(options) {}
  ~WinsockTransport() override {
    // The session refers to this object as its channel, and member destruction would end it only
    // after the socket was closed.
    tls_.reset();
    closesocket(socket_);
  }

  bool send(std::string_view bytes) override {
    // error() returns a reference, so keep() reads the text after the send, whichever argument is
    // evaluated first.
    if (tls_) return keep(tls_->send(bytes), tls_->error());
    return sendRaw(bytes);
  }
  bool receive(std::string& out) override {
    if (tls_) return keep(tls_->receive(out), tls_->error());
    return receiveRaw(out);
  }
  bool startTls(const std::string& host) override {
    tls_ = std::make_unique<SchannelSession>(*this, options_.extraCaFile);
    if (!tls_->handshake(host)) {
      // Copied before reset() destroys the session that owns the text.
      error_ = tls_->error();
      tls_.reset();
      return false;
    }
    secure_ = true;
    return true;
  }
  bool secure() const override { return secure_; }
  // Takes effect at the next wait(), which reads the value afresh.
  void setTimeout(int ms) override { options_.timeoutMs = ms; }
  const std::string& error() const override { return error_; }

  std::string localAddressLiteral() const override {
    sockaddr_storage address{};
    int length = sizeof address;
    // Preset so that a failed getsockname still yields a literal.
    wchar_t text[INET6_ADDRSTRLEN] = L"127.0.0.1";
    if (getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
      const bool v6 = address.ss_family == AF_INET6;
      // The address lies at a different offset in each family's structure.
      void* raw = v6 ? static_cast<void*>(&reinterpret_cast<sockaddr_in6*>(&address)->sin6_addr)
                     : static_cast<void*>(&reinterpret_cast<sockaddr_in*>(&address)->sin_addr);
      if (InetNtopW(address.ss_family, raw, text, INET6_ADDRSTRLEN) != nullptr && v6) {
        return "[IPv6:" + narrow(text, static_cast<int>(wcslen(text))) + "]";
      }
    }
    return "[" + narrow(text, static_cast<int>(wcslen(text))) + "]";
  }

 private:
  bool keep(bool ok, const std::string& why) {
    if (!ok) error_ = why;
    return ok;
  }

  // Loops because one send may take only part of the bytes; on failure some may already have gone
  // out.
  bool sendRaw(std::string_view bytes) override {
    while (!bytes.empty()) {
      // The cap keeps the length within int: 3 MiB takes at least three calls.
      const int sent = ::send(socket_, bytes.data(),
                              static_cast<int>(std::min<size_t>(bytes.size(), 1 << 20)), 0);
      if (sent == SOCKET_ERROR) {
        const int code = WSAGetLastError();
        if (code == WSAEWOULDBLOCK && wait(true)) continue;
        // With WSAEWOULDBLOCK here, wait() has failed and already set error_, which must not be
        // overwritten.
        if (code != WSAEWOULDBLOCK) error_ = texts::connectionLost(systemErrorText(code));
        return false;
      }
      bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
  }

  // Appends to out whatever one recv gives, at most 16384 bytes, without waiting for more.
  bool receiveRaw(std::string& out) override {
    char chunk[16384];
    while (true) {
      const int got = recv(socket_, chunk, sizeof chunk, 0);
      if (got > 0) {
        out.append(chunk, static_cast<size_t>(got));
        return true;
      }
      // Zero bytes means the server closed its side in an orderly way.
      if (got == 0) {
        error_ = texts::closedByServer();
        return false;
      }
      const int code = WSAGetLastError();
      if (code == WSAEWOULDBLOCK && wait(false)) continue;
      if (code == WSAECONNRESET || code == WSAECONNABORTED) {
        error_ = texts::closedByServer();
      } else if (code != WSAEWOULDBLOCK) {
        error_ = texts::connectionLost(systemErrorText(code));
      }
      return false;
    }
  }

  // Hands out error_ itself, so text written through it is what error() returns.
  std::string& failure() override { return error_; }

  // The time-out starts anew at each wait, so it limits silence, not the length of a whole
  // transfer.
  bool wait(bool write) {
    const std::optional<bool> ready = waitFor(socket_, write, options_.timeoutMs);
    if (!ready) {
      error_ = texts::connectionLost(systemErrorText(WSAGetLastError()));
      return false;
    }
    if (!*ready) error_ = texts::timedOut();
    return *ready;
  }

  SOCKET socket_;
  TransportOptions options_;
  std::unique_ptr<SchannelSession> tls_;
  bool secure_ = false;
  std::string error_;
};

// The caller owns the returned socket; on failure it is closed here and why is set.
SOCKET connectAddress(const ADDRINFOW& address, int timeoutMs, std::string& why) {
  SOCKET s = socket(address.ai_family, address.ai_socktype, address.ai_protocol);
  if (s == INVALID_SOCKET) {
    why = systemErrorText(WSAGetLastError());
    return INVALID_SOCKET;
  }
  // Set before connect so that timeoutMs bounds the attempt; sendRaw() and receiveRaw() rely on
  // the mode later.
  u_long nonBlocking = 1;
  ioctlsocket(s, FIONBIO, &nonBlocking);
  if (connect(s, address.ai_addr, static_cast<int>(address.ai_addrlen)) == 0) return s;
  if (WSAGetLastError() == WSAEWOULDBLOCK) {
    const std::optional<bool> ready = waitFor(s, true, timeoutMs);
    if (ready && *ready) {
      int status = 0;
      int length = sizeof status;
      // Readiness alone doesn't prove success; a zero SO_ERROR does.
      if (getsockopt(s, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&status), &length) == 0 &&
          status == 0) {
        return s;
      }
      why = systemErrorText(static_cast<unsigned long>(status));
    } else {
      why = ready ? texts::connectTimedOut() : systemErrorText(WSAGetLastError());
    }
  } else {
    why = systemErrorText(WSAGetLastError());
  }
  closesocket(s);
  return INVALID_SOCKET;
}

}  // namespace

// The first call measures, the second fills: one wide "é" needs two UTF-8 bytes. Zero length gives
// an empty string.
std::string narrow(const wchar_t* wide, int length) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide, length, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, length, text.data(), size, nullptr, nullptr);
  return text;
}

std::wstring widen(const std::string& utf8) {
  const int length =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
  return wide;
}

std::string systemErrorText(unsigned long code) {
  wchar_t* buffer = nullptr;
  // With ALLOCATE_BUFFER the system stores its own buffer's address through the cast pointer, to
  // be released with LocalFree. IGNORE_INSERTS is needed because no arguments are passed for
  // placeholders.
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::string text = length > 0 ? narrow(buffer, static_cast<int>(length)) : std::string();
  if (buffer != nullptr) LocalFree(buffer);
  // System messages end in a full stop and line break, which would spoil a longer sentence.
  while (!text.empty() &&
         (text.back() == '\r' || text.back() == '\n' || text.back() == ' ' || text.back() == '.')) {
    text.pop_back();
  }
  // An unknown code such as 99999 becomes "error 99999".
  if (text.empty()) text = "error " + std::to_string(code);
  return text;
}

std::unique_ptr<Transport> connectTransport(const std::string& host, uint16_t port,
                                            const TransportOptions& options, std::string& error) {
  if (!winsockStarted()) {
    error = texts::cannotConnect(host, port, "Winsock");
    return nullptr;
  }
  ADDRINFOW hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_protocol = IPPROTO_TCP;
  ADDRINFOW* addresses = nullptr;
  const std::wstring service = std::to_wstring(port);
  if (GetAddrInfoW(widen(host).c_str(), service.c_str(), &hints, &addresses) != 0 ||
      addresses == nullptr) {
    error = texts::hostNotFound(host);
    return nullptr;
  }
  std::string why;
  SOCKET s = INVALID_SOCKET;
  // The first address to connect wins, and why keeps the last failure. Each has its own time-out,
  // so three silent ones at 10 s take 30 s.
  for (const ADDRINFOW* a = addresses; a != nullptr && s == INVALID_SOCKET; a = a->ai_next) {
    s = connectAddress(*a, options.timeoutMs, why);
  }
  // Freed only after the loop, whose addresses point into the list.
  FreeAddrInfoW(addresses);
  if (s == INVALID_SOCKET) {
    error = texts::cannotConnect(host, port, why);
    return nullptr;
  }
  // The transport now owns the socket.
  return std::make_unique<WinsockTransport>(s, options);
}

}  // namespace bsmtp
