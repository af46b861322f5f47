#include "platform/udp_socket.h"

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "base/text.h"

namespace platform {
namespace {

constexpr size_t kLargestDatagram = 65535;

class PosixUdpSocket;

// The open sockets of this thread, which deliverSocketEvents watches: what
// the thread's message queue is for a socket on Windows.
thread_local std::vector<PosixUdpSocket*> openSockets;

class PosixUdpSocket final : public UdpSocket {
 public:
  PosixUdpSocket() : buffer_(kLargestDatagram) {}
  ~PosixUdpSocket() override { close(); }

  bool open(const std::u16string& host, std::uint16_t port) override {
    if (fd_ >= 0) return false;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(base::toUtf8(host).c_str(), nullptr, &hints, &found) != 0) return false;
    sockaddr_in peer = *reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    freeaddrinfo(found);
    peer.sin_port = htons(port);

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
    openSockets.push_back(this);
    return true;
  }

  bool send(std::span<const std::uint8_t> datagram) override {
    if (fd_ < 0) return false;
    const ssize_t sent = ::send(fd_, datagram.data(), datagram.size(), MSG_NOSIGNAL);
    return sent >= 0 && static_cast<size_t>(sent) == datagram.size();
  }

  void close() override {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    std::erase(openSockets, this);
  }

  bool isOpen() const override { return fd_ >= 0; }
  int fd() const { return fd_; }

  // Hands every waiting datagram to onDatagram, or the first error to
  // onError; stops when a handler closed the socket.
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
  int fd_ = -1;
  std::vector<std::uint8_t> buffer_;
};

}  // namespace

std::unique_ptr<UdpSocket> createUdpSocket() {
  return std::make_unique<PosixUdpSocket>();
}

bool deliverSocketEvents(int waitMs) {
  std::vector<pollfd> watched;
  for (const PosixUdpSocket* s : openSockets) watched.push_back({s->fd(), POLLIN, 0});
  if (poll(watched.data(), watched.size(), waitMs) <= 0) return false;
  const std::vector<PosixUdpSocket*> sockets = openSockets;
  bool delivered = false;
  for (size_t i = 0; i < watched.size(); ++i) {
    if (watched[i].revents == 0) continue;
    // A handler may have closed or destroyed another socket meanwhile.
    PosixUdpSocket* s = sockets[i];
    if (std::ranges::find(openSockets, s) == openSockets.end() || s->fd() != watched[i].fd) {
      continue;
    }
    s->deliverWaiting();
    delivered = true;
  }
  return delivered;
}

}  // namespace platform
