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

  // Binds to any local port and aims the socket at host:port, so that only
  // datagrams from that address and port arrive. A dotted IPv4 address is
  // aimed at once (ready() is true on return); a name is looked up on a
  // thread of its own, so that a slow resolver never holds up this thread,
  // and onLookedUp tells later whether the socket could be aimed. False when
  // the host is empty, a step fails (the socket stays closed) or the socket
  // is open already. The socket counts as open from here until close().
  [[nodiscard]] virtual bool open(const std::u16string& host, std::uint16_t port) = 0;
  // The socket is aimed: send() may be called.
  virtual bool ready() const = 0;
  // Sends one datagram to the peer; false when it did not go out whole.
  [[nodiscard]] virtual bool send(std::span<const std::uint8_t> datagram) = 0;
  // Closes the socket; events no longer arrive. Closing a closed socket does
  // nothing.
  virtual void close() = 0;
  virtual bool isOpen() const = 0;

  // The name given to open() was looked up: true when the socket is aimed
  // and ready, false when the name was not found or the socket could not be
  // aimed (it is closed then).
  std::function<void(bool aimed)> onLookedUp;
  // A datagram arrived from the peer (whole, up to 65,535 bytes).
  std::function<void(std::span<const std::uint8_t> datagram)> onDatagram;
  // The socket reported an error (the system's error number); it stays open.
  std::function<void(int error)> onError;
};

std::unique_ptr<UdpSocket> createUdpSocket();

// Delivers the events of this thread's open sockets (names looked up,
// datagrams, errors), waiting at most
// `waitMs` milliseconds for the first one. True when any was delivered.
bool deliverSocketEvents(int waitMs);

}  // namespace platform
