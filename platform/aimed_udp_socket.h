// What the UDP socket backends share: a dotted address is aimed at once, a
// name once it has been looked up, and waiting datagrams are handed out one
// by one. Each backend brings only its system calls.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/udp_socket.h"

namespace platform {

// An IPv4 peer: the address in network byte order, as the system gives it;
// the port in this machine's order.
struct Ipv4Peer {
  std::uint32_t address = 0;
  std::uint16_t port = 0;
};

// The peer as the system's IPv4 socket address (its sockaddr_in); a peer
// left empty is any local address and port.
template <typename SocketAddress>
SocketAddress socketAddress(const Ipv4Peer& peer, decltype(SocketAddress::sin_family) family) {
  SocketAddress address{};
  address.sin_family = family;
  address.sin_addr.s_addr = peer.address;
  address.sin_port = std::endian::native == std::endian::little
                         ? static_cast<std::uint16_t>(peer.port << 8 | peer.port >> 8)
                         : peer.port;
  return address;
}

class AimedUdpSocket : public UdpSocket {
 public:
  bool open(const std::u16string& host, std::uint16_t port) final;

 protected:
  AimedUdpSocket();

  // The host as a dotted IPv4 address; nothing when it is a name.
  virtual std::optional<std::uint32_t> dottedAddress(const std::u16string& host) const = 0;
  // Starts looking the name up without waiting; the backend calls lookedUp
  // with the answer later, on this thread. False when it could not start.
  virtual bool startLookup(const std::u16string& name) = 0;
  // Makes a socket bound to any local port and connected to the peer; false
  // (and no socket) when a step fails.
  virtual bool aim(const Ipv4Peer& peer) = 0;
  // Reads one waiting datagram into `into`: its size; or nothing, with the
  // system's error number in `error` (0 when no datagram waits).
  virtual std::optional<std::size_t> receive(std::span<std::uint8_t> into, int& error) = 0;

  // The name given to open() was looked up: aims the socket at the address
  // found (closing it when there is none or aiming fails) and says so.
  void lookedUp(std::optional<std::uint32_t> address);
  // Hands every waiting datagram to onDatagram, or the first error to
  // onError; stops when a handler closed the socket.
  void deliverWaiting();

 private:
  std::uint16_t port_ = 0;
  std::vector<std::uint8_t> buffer_;
};

}  // namespace platform
