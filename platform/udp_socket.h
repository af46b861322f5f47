// A UDP socket that lives on the user-interface thread: sending never blocks,
// and arriving datagrams and socket errors are delivered as events on that
// thread. On Windows the window message loop delivers them; where no such
// loop runs (the tests), deliverSocketEvents does.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace platform {

class UdpSocket {
 public:
  virtual ~UdpSocket() = default;

  // Resolves `host` (a name or a dotted IPv4 address), binds to any local
  // port and aims the socket at host:port, so that only datagrams from
  // that address and port arrive. False when any step fails (the socket
  // stays closed) or the socket is open already.
  [[nodiscard]] virtual bool open(const std::u16string& host, std::uint16_t port) = 0;
  // Sends one datagram to the peer; false when it did not go out whole.
  [[nodiscard]] virtual bool send(std::span<const std::uint8_t> datagram) = 0;
  // Closes the socket; events no longer arrive. Closing a closed socket does
  // nothing.
  virtual void close() = 0;
  virtual bool isOpen() const = 0;

  // A datagram arrived from the peer (whole, up to 65,535 bytes).
  std::function<void(std::span<const std::uint8_t> datagram)> onDatagram;
  // The socket reported an error (the system's error number); it stays open.
  std::function<void(int error)> onError;
};

std::unique_ptr<UdpSocket> createUdpSocket();

// Delivers the events of this thread's open sockets, waiting at most
// `waitMs` milliseconds for the first one. True when any was delivered.
bool deliverSocketEvents(int waitMs);

}  // namespace platform
