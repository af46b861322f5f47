// The SNTP packets of a time request: the 48-byte request we send and the
// answer we read (all fields big-endian).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "base/date_time.h"

namespace app::netsync {

inline constexpr size_t kSntpPacketSize = 48;
inline constexpr int kServerMode = 4;
inline constexpr int kUnsynchronisedLeap = 3;

// Seconds since 1 January 1900 (first era only: up to February 2036) and a
// fraction of a second in units of 2^-32.
struct NtpTimestamp {
  std::uint32_t seconds = 0;
  std::uint32_t fraction = 0;
  bool isZero() const { return seconds == 0 && fraction == 0; }
  bool operator==(const NtpTimestamp&) const = default;
};

NtpTimestamp ntpTimestampOf(base::Milliseconds moment);
// The moment as milliseconds since 1970 (UTC), with the fraction kept.
double unixMillisecondsOf(NtpTimestamp timestamp);
// The timestamp with random bits below its millisecond (RFC 5905 7.3), so
// that the originate time an answer must echo cannot be guessed from our
// clock.
NtpTimestamp withRandomLowBits(NtpTimestamp timestamp);
// The date value of a timestamp: 2 + seconds / 86400 + fraction / (2^32 * 86400).
double dateValueOf(NtpTimestamp timestamp);

using SntpPacket = std::array<std::uint8_t, kSntpPacketSize>;

// The local clock's offset from the server and the round trip, from the four
// times of an exchange (RFC 4330 5): T1 we sent, T2 the server received, T3
// the server sent, T4 we received; T1 and T4 by our clock.
struct ClockMeasure {
  double offsetMs = 0;  // ((T2 - T1) + (T3 - T4)) / 2
  double delayMs = 0;   // (T4 - T1) - (T3 - T2)
};
ClockMeasure measureClock(base::Milliseconds sent, NtpTimestamp serverReceived,
                          NtpTimestamp serverSent, base::Milliseconds received);

// Writes a timestamp at `offset` (24 originate, 32 receive, 40 transmit).
void putTimestamp(SntpPacket& packet, size_t offset, NtpTimestamp timestamp);

// Leap indicator 0, version 4, client mode (byte 0 = 0x23); our clock's time
// in the transmit field, which the server copies back as the originate
// timestamp; everything else zero.
SntpPacket sntpRequest(NtpTimestamp transmit);

struct SntpAnswer {
  int leapIndicator = 0;  // 3: the server's clock is not synchronised
  // 0: none we can read; 1-4 name an NTP version
  int version = 0;
  int mode = 0;
  int stratum = 0;  // 0 kiss-of-death, 1-15 synchronised, 16-255 unsynchronised
  std::array<std::uint8_t, 4> referenceId{};
  NtpTimestamp originate;  // T1 as we sent it
  NtpTimestamp receive;    // T2: the request reached the server
  NtpTimestamp transmit;   // T3: the answer left the server
};

// Nothing for a datagram shorter than 48 bytes; bytes after the 48th
// (extension fields, a key and digest) are not read.
std::optional<SntpAnswer> decodeSntpAnswer(std::span<const std::uint8_t> datagram);

// Stratum 1: the four bytes as characters (a clock source such as "GPS"),
// ending at the first zero byte; stratum 2 to 15: the bytes as decimal
// numbers joined by "." (the server's own source); any other: empty.
std::u16string referenceIdText(int stratum, const std::array<std::uint8_t, 4>& referenceId);

}  // namespace app::netsync
