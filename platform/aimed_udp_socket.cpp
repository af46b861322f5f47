/*
 * Turns an open request into an aimed socket, at once for a dotted address or later through
 * lookedUp for a name, and then drains arrivals through one reused buffer.
 */
#include "platform/aimed_udp_socket.h"

namespace platform {
namespace {

constexpr std::size_t kLargestDatagram = 65535;

}  // namespace

AimedUdpSocket::AimedUdpSocket() : buffer_(kLargestDatagram) {}

bool AimedUdpSocket::open(const std::u16string& host, std::uint16_t port) {
  if (isOpen() || host.empty()) return false;
  port_ = port;
  if (const std::optional<std::uint32_t> address = dottedAddress(host)) {
    return aim({*address, port});
  }
  return startLookup(host);
}

void AimedUdpSocket::lookedUp(std::optional<std::uint32_t> address) {
  const bool aimed = address && aim({*address, port_});
  if (!aimed) close();
  if (onLookedUp) onLookedUp(aimed);
}

void AimedUdpSocket::deliverWaiting() {
  while (ready()) {
    int error = 0;
    const std::optional<std::size_t> size = receive(buffer_, error);
    if (size) {
      // The span points into buffer_, which the next receive overwrites, so a handler must copy
      // what it wants to keep.
      if (onDatagram) onDatagram({buffer_.data(), *size});
      continue;
    }
    if (error != 0 && onError) onError(error);
    return;
  }
}

}  // namespace platform
