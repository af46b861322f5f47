// Any bytes as an SNTP answer: the decoder reads nothing past the datagram,
// refuses exactly the short ones, and what it reads stays within its fields'
// ranges: the reference identifier as text and the date values shown.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "app/netsync/sntp_packet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace app::netsync;
  const auto answer = decodeSntpAnswer(std::span<const std::uint8_t>(data, size));
  if (answer.has_value() != (size >= kSntpPacketSize)) __builtin_trap();
  if (!answer) return 0;
  if (answer->leapIndicator > 3 || answer->version > 7 || answer->mode > 7 ||
      answer->stratum > 255) {
    __builtin_trap();
  }
  if (referenceIdText(answer->stratum, answer->referenceId).size() > 15) __builtin_trap();
  // Within the first era: 1 January 1900 up to 7 February 2036.
  for (const NtpTimestamp& t : {answer->originate, answer->receive, answer->transmit}) {
    const double value = dateValueOf(t);
    if (!std::isfinite(value) || value < 2.0 || value >= 2.0 + 4294967296.0 / 86400 + 1) {
      __builtin_trap();
    }
  }
  return 0;
}
