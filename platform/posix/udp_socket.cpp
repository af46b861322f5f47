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
#include "platform/aimed_udp_socket.h"

namespace platform {
namespace {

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
  std::optional<std::uint32_t> address;  // in network byte order
  ~NameLookup() {
    for (const int fd : pipe) {
      if (fd >= 0) ::close(fd);
    }
  }
};

std::optional<std::uint32_t> lookUp(const std::string& host) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) {
    return std::nullopt;
  }
  const std::uint32_t address =
      reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
  freeaddrinfo(found);
  return address;
}

class PosixUdpSocket final : public AimedUdpSocket {
 public:
  ~PosixUdpSocket() override { close(); }

  bool ready() const override { return fd_ >= 0; }

  bool send(std::span<const std::uint8_t> datagram) override {
    if (fd_ < 0) return false;
    const ssize_t sent = ::send(fd_, datagram.data(), datagram.size(), MSG_NOSIGNAL);
    return sent >= 0 && static_cast<size_t>(sent) == datagram.size();
  }

  void close() override {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    lookup_.reset();
    std::erase(openSockets, this);
  }

  bool isOpen() const override { return fd_ >= 0 || lookup_ != nullptr; }
  // What deliverSocketEvents watches: the lookup's pipe, then the socket.
  int watchedFd() const { return lookup_ ? lookup_->pipe[0] : fd_; }

  void deliver() {
    if (!lookup_) {
      deliverWaiting();
    } else if (lookup_->done.load(std::memory_order_acquire)) {
      const std::optional<std::uint32_t> address = lookup_->address;
      lookup_.reset();
      lookedUp(address);
    }
  }

 private:
  std::optional<std::uint32_t> dottedAddress(const std::u16string& host) const override {
    in_addr address{};
    if (inet_pton(AF_INET, base::toUtf8(host).c_str(), &address) != 1) return std::nullopt;
    return address.s_addr;
  }

  bool startLookup(const std::u16string& name) override {
    auto lookup = std::make_shared<NameLookup>();
    if (pipe2(lookup->pipe, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    std::thread([lookup, host = base::toUtf8(name)] {
      lookup->address = lookUp(host);
      lookup->done.store(true, std::memory_order_release);
      const char woken = 1;
      (void)!::write(lookup->pipe[1], &woken, 1);
    }).detach();
    lookup_ = std::move(lookup);
    watch();
    return true;
  }

  bool aim(const Ipv4Peer& peer) override {
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const auto local = socketAddress<sockaddr_in>({}, AF_INET);
    const auto remote = socketAddress<sockaddr_in>(peer, AF_INET);
    if (bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        connect(fd, reinterpret_cast<const sockaddr*>(&remote), sizeof remote) != 0) {
      ::close(fd);
      return false;
    }
    fd_ = fd;
    watch();
    return true;
  }

  std::optional<std::size_t> receive(std::span<std::uint8_t> into, int& error) override {
    while (true) {
      const ssize_t size = recv(fd_, into.data(), into.size(), 0);
      if (size >= 0) return static_cast<std::size_t>(size);
      if (errno == EINTR) continue;
      error = errno == EAGAIN || errno == EWOULDBLOCK ? 0 : errno;
      return std::nullopt;
    }
  }

  // Lets deliverSocketEvents watch this socket (once).
  void watch() {
    if (std::ranges::find(openSockets, this) == openSockets.end()) openSockets.push_back(this);
  }

  int fd_ = -1;
  std::shared_ptr<NameLookup> lookup_;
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
