#include "platform/udp_socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "base/text.h"

namespace platform {
namespace {

constexpr size_t kLargestDatagram = 65535;

class PosixUdpSocket;

// The open sockets of this thread, which deliverSocketEvents watches: what
// the thread's message queue is for a socket on Windows.
thread_local std::vector<PosixUdpSocket*> openSockets;

// A name looked up on a thread of its own. The thread and the socket share
// it; the thread writes a byte to the pipe when it is done, which wakes
// deliverSocketEvents. A socket closed meanwhile just lets go of it.
struct NameLookup {
  int pipe[2] = {-1, -1};
  std::atomic<bool> done{false};
  std::optional<sockaddr_in> address;
  ~NameLookup() {
    for (const int fd : pipe) {
      if (fd >= 0) ::close(fd);
    }
  }
};

std::optional<sockaddr_in> lookUp(const std::string& host) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) {
    return std::nullopt;
  }
  const sockaddr_in address = *reinterpret_cast<const sockaddr_in*>(found->ai_addr);
  freeaddrinfo(found);
  return address;
}

class PosixUdpSocket final : public UdpSocket {
 public:
  PosixUdpSocket() : buffer_(kLargestDatagram) {}
  ~PosixUdpSocket() override { close(); }

  bool open(const std::u16string& host, std::uint16_t port) override {
    if (isOpen() || host.empty()) return false;
    const std::string name = base::toUtf8(host);
    sockaddr_in peer{};
    if (inet_pton(AF_INET, name.c_str(), &peer.sin_addr) == 1) {
      peer.sin_family = AF_INET;
      peer.sin_port = htons(port);
      if (!aim(peer)) return false;
      openSockets.push_back(this);
      return true;
    }
    auto lookup = std::make_shared<NameLookup>();
    if (pipe2(lookup->pipe, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    std::thread([lookup, name] {
      lookup->address = lookUp(name);
      lookup->done.store(true, std::memory_order_release);
      const char woken = 1;
      (void)!::write(lookup->pipe[1], &woken, 1);
    }).detach();
    lookup_ = std::move(lookup);
    port_ = port;
    openSockets.push_back(this);
    return true;
  }

  bool ready() const override { return fd_ >= 0; }

  bool send(std::span<const std::uint8_t> datagram) override {
    if (fd_ < 0) return false;
    const ssize_t sent = ::send(fd_, datagram.data(), datagram.size(), MSG_NOSIGNAL);
    return sent >= 0 && static_cast<size_t>(sent) == datagram.size();
  }

  void close() override {
    if (!isOpen()) return;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    lookup_.reset();
    std::erase(openSockets, this);
  }

  bool isOpen() const override { return fd_ >= 0 || lookup_ != nullptr; }
  // What deliverSocketEvents watches: the lookup's pipe, then the socket.
  int watchedFd() const { return lookup_ ? lookup_->pipe[0] : fd_; }

  void deliver() {
    if (lookup_) {
      finishLookup();
    } else {
      deliverWaiting();
    }
  }

  // Hands every waiting datagram to onDatagram, or the first error to
  // onError; stops when a handler closed the socket.
  void finishLookup() {
    if (!lookup_->done.load(std::memory_order_acquire)) return;
    std::optional<sockaddr_in> peer = lookup_->address;
    lookup_.reset();
    bool aimed = false;
    if (peer) {
      peer->sin_port = htons(port_);
      aimed = aim(*peer);
    }
    if (!aimed) std::erase(openSockets, this);
    if (onLookedUp) onLookedUp(aimed);
  }

  void deliverWaiting() {
    while (fd_ >= 0) {
      const ssize_t size = recv(fd_, buffer_.data(), buffer_.size(), 0);
      if (size >= 0) {
        if (onDatagram) onDatagram({buffer_.data(), static_cast<size_t>(size)});
        continue;
      }
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) return;
      if (onError) onError(errno);
      return;
    }
  }

 private:
  bool aim(const sockaddr_in& peer) {
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    if (bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        connect(fd, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0) {
      ::close(fd);
      return false;
    }
    fd_ = fd;
    return true;
  }

  int fd_ = -1;
  std::shared_ptr<NameLookup> lookup_;
  std::uint16_t port_ = 0;
  std::vector<std::uint8_t> buffer_;
};

}  // namespace

std::unique_ptr<UdpSocket> createUdpSocket() {
  return std::make_unique<PosixUdpSocket>();
}

bool deliverSocketEvents(int waitMs) {
  std::vector<pollfd> watched;
  for (const PosixUdpSocket* s : openSockets) watched.push_back({s->watchedFd(), POLLIN, 0});
  if (poll(watched.data(), watched.size(), waitMs) <= 0) return false;
  const std::vector<PosixUdpSocket*> sockets = openSockets;
  bool delivered = false;
  for (size_t i = 0; i < watched.size(); ++i) {
    if (watched[i].revents == 0) continue;
    // A handler may have closed or destroyed another socket meanwhile.
    PosixUdpSocket* s = sockets[i];
    if (std::ranges::find(openSockets, s) == openSockets.end() || s->watchedFd() != watched[i].fd) {
      continue;
    }
    s->deliver();
    delivered = true;
  }
  return delivered;
}

}  // namespace platform
