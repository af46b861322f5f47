/*
 * Converts between clock times, NTP timestamps and the bytes of an SNTP packet, and computes
 * offset and delay from the four times of an exchange. A request is built from a timestamp, whose
 * low bits may first be made random; an answer is decoded into plain fields without judging them,
 * so the caller decides what to accept. The functions share no state.
 */
#include "app/netsync/sntp_packet.h"

#include <random>

#include "base/text.h"

namespace app::netsync {
namespace {

using std::chrono::duration_cast;
using std::chrono::seconds;

// 1 January 1900 to 1 January 1970.
constexpr std::int64_t kNtpToUnixSeconds = 2208988800;
// Fraction units in a day: 2^32 * 86400.
constexpr double kFractionUnitsPerDay = 3.710851743744e14;

// Does not check the length: the caller guarantees four bytes from offset. decodeSntpAnswer() does
// so with its size check.
std::uint32_t bigEndian32(std::span<const std::uint8_t> bytes, size_t offset) {
  return static_cast<std::uint32_t>(bytes[offset]) << 24 |
         static_cast<std::uint32_t>(bytes[offset + 1]) << 16 |
         static_cast<std::uint32_t>(bytes[offset + 2]) << 8 | bytes[offset + 3];
}

NtpTimestamp timestampAt(std::span<const std::uint8_t> bytes, size_t offset) {
  return {bigEndian32(bytes, offset), bigEndian32(bytes, offset + 4)};
}

void putBigEndian32(SntpPacket& packet, size_t offset, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) {
    packet[offset + static_cast<size_t>(i)] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
  }
}

}  // namespace

// Rounding down, not towards zero, keeps the milliseconds at 0-999 before 1970 too: -1 ms becomes
// second -1 and 999 ms. For 500 ms the fraction is 500 * 2^32 / 1000 = 0x80000000; the 64-bit type
// is needed for that shift.
NtpTimestamp ntpTimestampOf(base::Milliseconds moment) {
  const auto sinceUnixEpoch = moment.time_since_epoch();
  const auto wholeSeconds = std::chrono::floor<seconds>(sinceUnixEpoch);
  const auto milliseconds = (sinceUnixEpoch - wholeSeconds).count();  // 0-999
  return {static_cast<std::uint32_t>(wholeSeconds.count() + kNtpToUnixSeconds),
          static_cast<std::uint32_t>((static_cast<std::uint64_t>(milliseconds) << 32) / 1000)};
}

// The subtraction is done in 64 signed bits, so a time before 1970 gives a negative result instead
// of wrapping.
double unixMillisecondsOf(NtpTimestamp timestamp) {
  const double seconds =
      static_cast<double>(static_cast<std::int64_t>(timestamp.seconds) - kNtpToUnixSeconds);
  return seconds * 1000.0 + timestamp.fraction * (1000.0 / 4294967296.0);
}

NtpTimestamp withRandomLowBits(NtpTimestamp timestamp) {
  // A millisecond is about 2^22 fraction units: the 20 bits below it.
  constexpr std::uint32_t kLowBits = (1u << 20) - 1;
  std::random_device random;
  // Replacing 20 bits moves the time by less than 2^20 / 2^32 s, about 0.24 ms, in either
  // direction. An answer must therefore be compared with the timestamp returned here, not with the
  // clock time it came from.
  timestamp.fraction = (timestamp.fraction & ~kLowBits) | (random() & kLowBits);
  return timestamp;
}

ClockMeasure measureClock(base::Milliseconds sent, NtpTimestamp serverReceived,
                          NtpTimestamp serverSent, base::Milliseconds received) {
  // Our clock gives the millisecond a moment fell in: take its middle.
  const double t1 = static_cast<double>(sent.time_since_epoch().count()) + 0.5;
  const double t2 = unixMillisecondsOf(serverReceived);
  const double t3 = unixMillisecondsOf(serverSent);
  const double t4 = static_cast<double>(received.time_since_epoch().count()) + 0.5;
  // A positive offset means the server is ahead. Sent at 1000, server times both 4270, received at
  // 1040: the offset is (3269.5 + 3229.5) / 2 = 3249.5 ms and the delay 40 ms. The added halves
  // cancel in the delay.
  return {((t2 - t1) + (t3 - t4)) / 2, (t4 - t1) - (t3 - t2)};
}

double dateValueOf(NtpTimestamp timestamp) {
  return 2.0 + timestamp.seconds / 86400.0 + timestamp.fraction / kFractionUnitsPerDay;
}

void putTimestamp(SntpPacket& packet, size_t offset, NtpTimestamp timestamp) {
  putBigEndian32(packet, offset, timestamp.seconds);
  putBigEndian32(packet, offset + 4, timestamp.fraction);
}

SntpPacket sntpRequest(NtpTimestamp transmit) {
  SntpPacket packet{};
  packet[0] = 0x23;
  putTimestamp(packet, 40, transmit);
  return packet;
}

std::optional<SntpAnswer> decodeSntpAnswer(std::span<const std::uint8_t> datagram) {
  // All reads below stay within the first 48 bytes, so this one check covers them.
  if (datagram.size() < kSntpPacketSize) return std::nullopt;
  SntpAnswer answer;
  // For 0xE4 the three parts are leap indicator 3, version 4 and mode 4.
  answer.leapIndicator = datagram[0] >> 6;
  answer.version = datagram[0] >> 3 & 7;
  answer.mode = datagram[0] & 7;
  answer.stratum = datagram[1];
  for (size_t i = 0; i < 4; ++i) answer.referenceId[i] = datagram[12 + i];
  answer.originate = timestampAt(datagram, 24);
  answer.receive = timestampAt(datagram, 32);
  answer.transmit = timestampAt(datagram, 40);
  return answer;
}

std::u16string referenceIdText(int stratum, const std::array<std::uint8_t, 4>& referenceId) {
  std::u16string text;
  if (stratum == 1) {
    for (std::uint8_t byte : referenceId) {
      if (byte == 0) break;
      text += static_cast<char16_t>(byte);
    }
  } else if (stratum >= 2 && stratum <= 15) {
    for (std::uint8_t byte : referenceId) {
      if (!text.empty()) text += u'.';
      text += base::toText(byte);
    }
  }
  return text;
}

}  // namespace app::netsync
