/*
 * Checks the packet and timestamp functions on fixed values, and with them the text of a duration
 * and the reading of the server list. No socket or clock is involved, so the expected bytes and
 * numbers are exact except where a tolerance is given.
 */
#include "app/netsync/sntp_packet.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/netsync/seconds_text.h"
#include "app/netsync/server_list.h"
#include "base/text.h"

namespace app::netsync {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

constexpr sys_days kMay1st2024 = year{2024} / 5 / 1;

TEST(SntpPacket, RequestIsClientModeVersion4WithOurTimeAsTransmitTime) {
  const SntpPacket request = sntpRequest({0xE9F00001, 0x80000000});
  EXPECT_EQ(request[0], 0x23);
  const std::vector<std::uint8_t> transmit(request.begin() + 40, request.end());
  EXPECT_EQ(transmit, (std::vector<std::uint8_t>{0xE9, 0xF0, 0x00, 0x01, 0x80, 0, 0, 0}));
  // The loop starts after the first byte and ends before the transmit time, so a field filled in
  // by mistake shows up with its position.
  for (size_t i = 1; i < 40; ++i) EXPECT_EQ(request[i], 0) << "byte " << i;
}

TEST(SntpPacket, TimestampsCountFrom1900AsUnsignedSeconds) {
  EXPECT_EQ(ntpTimestampOf(base::Milliseconds{}), (NtpTimestamp{2208988800u, 0}));
  EXPECT_EQ(ntpTimestampOf(base::Milliseconds{500ms}), (NtpTimestamp{2208988800u, 0x80000000u}));
  EXPECT_EQ(dateValueOf(NtpTimestamp{0, 0}), 2.0);  // 1 January 1900
  // Every time since 1968 has the top bit of its seconds set.
  const NtpTimestamp may1st = ntpTimestampOf(base::Milliseconds{kMay1st2024});
  // That is 45411 days of 86400 s; the date value below adds 2 and gives 45413.
  EXPECT_EQ(may1st.seconds, 3923510400u);
  EXPECT_EQ(dateValueOf(may1st), 45413.0);
  EXPECT_DOUBLE_EQ(dateValueOf({may1st.seconds, 0x80000000u}), 45413.0 + 0.5 / 86400);
  const base::Milliseconds moment = kMay1st2024 + 13h + 14min + 15s + 678ms;
  // The allowed difference of 1e-9 day is about 0.09 ms, well below the millisecond being
  // converted.
  EXPECT_NEAR(dateValueOf(ntpTimestampOf(moment)), base::dateValueOf(moment), 1e-9);
}

TEST(SntpPacket, AnswerIsReadFromItsFixedOffsets) {
  std::vector<std::uint8_t> datagram(kSntpPacketSize, 0);
  datagram[0] = 0xE4;  // leap indicator 3, version 4, server mode
  datagram[1] = 1;
  datagram[12] = 'N', datagram[13] = 'I', datagram[14] = 'C', datagram[15] = 'T';
  // Each byte holds its own index, so a field read from a wrong offset or in the wrong byte order
  // gives a different number: offset 24 starts with 0x18.
  for (size_t i = 24; i < 48; ++i) datagram[i] = static_cast<std::uint8_t>(i);
  const std::optional<SntpAnswer> answer = decodeSntpAnswer(datagram);
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->leapIndicator, 3);
  EXPECT_EQ(answer->version, 4);
  EXPECT_EQ(answer->mode, kServerMode);
  EXPECT_EQ(answer->stratum, 1);
  EXPECT_EQ(referenceIdText(answer->stratum, answer->referenceId), u"NICT");
  EXPECT_EQ(answer->originate, (NtpTimestamp{0x18191A1B, 0x1C1D1E1F}));
  EXPECT_EQ(answer->receive, (NtpTimestamp{0x20212223, 0x24252627}));
  EXPECT_EQ(answer->transmit, (NtpTimestamp{0x28292A2B, 0x2C2D2E2F}));

  // 48 bytes, a 4-byte key identifier and a 16-byte digest.
  datagram.resize(68);  // with a key identifier and digest after it
  EXPECT_TRUE(decodeSntpAnswer(datagram).has_value());
  datagram.resize(kSntpPacketSize - 1);
  EXPECT_FALSE(decodeSntpAnswer(datagram).has_value());
}

// The cases sit on the edges of the ranges: 1 for characters, 2 and 15 for numbers, 0 and 16 for
// no text. Stratum 0 stays empty even though its bytes are readable letters.
TEST(SntpPacket, ReferenceIdentifierByStratum) {
  const struct {
    int stratum;
    std::array<std::uint8_t, 4> bytes;
    std::u16string text;
  } cases[] = {
      {1, {'G', 'P', 'S', 0}, u"GPS"},   {1, {'N', 'I', 'C', 'T'}, u"NICT"},
      {2, {192, 0, 2, 1}, u"192.0.2.1"}, {15, {127, 127, 1, 1}, u"127.127.1.1"},
      {0, {'R', 'A', 'T', 'E'}, u""},    {16, {192, 0, 2, 1}, u""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(referenceIdText(c.stratum, c.bytes), c.text) << "stratum " << c.stratum;
  }
}

// secondsText() takes days, hence the division in the loop. A value such as 0.00125 has no exact
// binary form and also passes through that division, yet it must still be treated as an exact
// half. A negative value that rounds to zero loses its sign.
TEST(SecondsText, FourDecimalsHalvesToEvenNoTrailingZeros) {
  const struct {
    double seconds;
    std::u16string text;
  } cases[] = {
      {0, u"0"},
      {0.5, u"0.5"},
      {2, u"2"},
      {1.23456, u"1.2346"},
      {-0.01234567, u"-0.0123"},
      {-0.00004, u"0"},
      {0.00125, u"0.0012"},  // 12.5 units: to the even 12
      {0.00135, u"0.0014"},  // 13.5 units: to the even 14
      {-0.00125, u"-0.0012"},
      {3600.1, u"3600.1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(secondsText(c.seconds / 86400), c.text) << c.seconds;
  }
}

// Covers both line endings, spaces around a name, a last line without an ending and a UTF-8 byte
// order mark, which must not become part of the first name.
TEST(ServerList, OneNameALineWithoutBlankLines) {
  EXPECT_EQ(serverNamesOf("ntp.nict.jp\r\n\r\n 127.0.0.1 \nlast"),
            (std::vector<std::u16string>{u"ntp.nict.jp", u"127.0.0.1", u"last"}));
  EXPECT_EQ(serverNamesOf("\xEF\xBB\xBFtime.example\r\n"),
            (std::vector<std::u16string>{u"time.example"}));
  EXPECT_TRUE(serverNamesOf("").empty());
}

// The path of the list comes in as a macro from the build. A file that cannot be read gives no
// value, which is distinct from an empty list; TimeSyncForm::load() relies on that to show its
// message.
TEST(ServerList, ShippedListHoldsPublicServers) {
  const auto names = readServerList(base::fromUtf8(SHIPPED_SERVER_LIST));
  ASSERT_TRUE(names.has_value());
  ASSERT_FALSE(names->empty());
  EXPECT_EQ(names->front(), u"ntp.nict.jp");
  EXPECT_FALSE(readServerList(u"/nonexistent/ntp.dat").has_value());
}

}  // namespace
}  // namespace app::netsync
