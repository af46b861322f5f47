/*
 * Runs an SntpControl against UDP servers on the loopback interface and checks the events, errors
 * and clock changes it produces. The fixture turns each callback into an Event, so a test starts a
 * request, lets a responder or time server answer, delivers socket events until something is
 * recorded, and then reads the list. The time-out is driven by advancing the headless host, not by
 * sleeping. Every request must have ended before the next start(), because a waiting control
 * refuses a second one and ignores changed settings. The last test stands apart from the fixture:
 * it gives up a process right and therefore runs in a child process.
 */
#include "app/netsync/sntp_control.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>

#include "app/netsync/loopback_servers.h"
#include "ui/headless/headless_host.h"

namespace app::netsync {
namespace {

using namespace std::chrono_literals;
using testing::answerTo;
using testing::deliverUntil;
using testing::LoopbackResponder;
using testing::RecordingClock;
using testing::TimeServer;

// The control reports offset and delay as fractions of a day; multiplying by this gives seconds.
constexpr double kSecondsPerDay = 86400;

// One callback as it was raised. Only Time fills nowUtc, and TimeFailed leaves all three numbers
// at 0.
struct Event {
  enum Kind { Time, TimeAdjust, TimeFailed } kind;
  double nowUtc = 0, delta = 0, delay = 0;
  // Copied inside the callback, so a later start() or close() cannot change what a test compares.
  SntpError error = SntpError::None;  // LastError when it was raised
};

// The members are declared in the order they are needed: the form takes the host, and the control
// takes the form and the clock.
class SntpControlTest : public ::testing::Test {
 protected:
  SntpControlTest() {
    host.runMain(form);
    control.onTime = [this](double nowUtc, double delta, double delay) {
      events.push_back({Event::Time, nowUtc, delta, delay, control.lastError()});
    };
    control.onTimeAdjust = [this](double delta, double delay) {
      events.push_back({Event::TimeAdjust, 0, delta, delay, control.lastError()});
    };
    control.onTimeFailed = [this] {
      events.push_back({Event::TimeFailed, 0, 0, 0, control.lastError()});
    };
  }

  // Starts a request to the responder and takes it there.
  SntpPacket startAtResponder() {
    // The expectations here do not stop the test, since a function that returns a value cannot use
    // ASSERT. If no request arrives, the caller goes on with an all-zero packet and the failure is
    // already recorded.
    aimAt(responder.port());
    EXPECT_TRUE(control.start());
    const std::optional<SntpPacket> request = responder.awaitRequest();
    EXPECT_TRUE(request.has_value()) << "no request reached the responder";
    return request.value_or(SntpPacket{});
  }
  void aimAt(std::uint16_t port) {
    control.setServerName(u"127.0.0.1");
    control.setServerPort(port);
  }
  bool awaitEvent() {
    // False when no event came, so callers assert on it before they read events[0].
    return deliverUntil([this] { return !events.empty(); });
  }
  // The request is still outstanding, and ends only when its time is up.
  void expectOnlyTheTimeOutEndsIt() {
    // Socket events are delivered first, so that a crafted answer has its chance to end the
    // request wrongly before the clock of the host moves.
    platform::deliverSocketEvents(200);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(control.waiting());
    // Stopping one step short and then advancing by 1 pins the time-out to exactly kTimeoutMs: a
    // timer that fires early fails the check between the two, a late one the check after.
    host.advance(SntpControl::kTimeoutMs - 1);
    EXPECT_TRUE(events.empty());
    host.advance(1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, Event::TimeFailed);
    EXPECT_EQ(control.lastError(), SntpError::Closed);
    EXPECT_FALSE(control.waiting());
  }

  ui::headless::HeadlessHost host;
  ui::Form form{host, u"sntpHost", u""};
  RecordingClock clock;
  SntpControl control{form, platform::createUdpSocket(), clock};
  LoopbackResponder responder;
  std::vector<Event> events;
};

// The local times read before and after the exchange must bracket the reported time, with 10 ms of
// slack on both sides.
TEST_F(SntpControlTest, RealServerGivesItsTimeTheOffsetTheDelayAndItsReference) {
  const TimeServer server;
  aimAt(server.port());
  const double before = control.localUtc();
  ASSERT_TRUE(control.start());
  EXPECT_EQ(control.lastError(), SntpError::None);
  EXPECT_TRUE(control.waiting());
  ASSERT_TRUE(awaitEvent()) << "no answer from chronyd";
  const double after = control.localUtc();

  ASSERT_EQ(events.size(), 1u);
  const Event& e = events[0];
  EXPECT_EQ(e.kind, Event::Time);
  EXPECT_EQ(e.error, SntpError::None);
  // chronyd serves this machine's clock: the same time, no offset.
  EXPECT_GE(e.nowUtc, before - 0.01 / kSecondsPerDay);
  EXPECT_LE(e.nowUtc, after + 0.01 / kSecondsPerDay);
  EXPECT_LT(std::fabs(e.delta * kSecondsPerDay), 0.05);
  // A slightly negative delay is legitimate. If sending and receiving fall in the same millisecond
  // of our clock, T4 - T1 is 0 while T3 - T2 can still be some microseconds.
  EXPECT_GE(e.delay * kSecondsPerDay, -0.01);
  EXPECT_LT(e.delay * kSecondsPerDay, 1);
  EXPECT_EQ(control.serverReferenceId(), u"127.127.1.1");  // its local clock, stratum 8
  EXPECT_FALSE(control.waiting());
  // Without synchronising, a good answer must leave the clock alone.
  EXPECT_FALSE(clock.shiftedBy.has_value());
}

// With T1 = 0 the server's times are T2 = T3 = 20 + 3250 = 3270 and T4 = 40, in milliseconds. The
// offset is ((3270 - 0) + (3270 - 40)) / 2 = 3250 and the delay (40 - 0) - 0 = 40.
TEST_F(SntpControlTest, AServerWithAKnownOffsetAndDelayIsMeasuredToTheMillisecond) {
  const testing::OffsetTimeServer server(3250ms, 20ms);
  // A stopped clock that moves only when read keeps the real running time of the test out of the
  // measured delay.
  clock.stoppedAt = clock.now();
  clock.stepPerRead = 40ms;  // from sending to receiving: 20 ms each way
  aimAt(server.port());
  control.setSynchronizing(true);
  ASSERT_TRUE(control.start());
  ASSERT_TRUE(awaitEvent()) << "no answer from the test server";
  ASSERT_EQ(events[0].kind, Event::TimeAdjust);
  const double offsetMs = events[0].delta * kSecondsPerDay * 1000;
  const double delayMs = events[0].delay * kSecondsPerDay * 1000;
  EXPECT_NEAR(offsetMs, 3250, 1.0);
  EXPECT_NEAR(delayMs, 40, 1.0);
  // The clock is moved by the offset from its own time, to the millisecond.
  ASSERT_TRUE(clock.shiftedBy.has_value());
  EXPECT_NEAR(static_cast<double>(clock.shiftedBy->count()), 3250, 1.0);
}

// Two requests: the first shows that the setting is fixed while a request is outstanding, the
// second that it takes effect when it is made before start().
TEST_F(SntpControlTest, SynchronisingMovesTheClockByTheOffset) {
  const SntpPacket request = startAtResponder();
  control.setSynchronizing(true);  // ignored: a request is outstanding
  EXPECT_FALSE(control.synchronizing());
  // The answer still ends as a plain Time event, because the refused setting did not reach the
  // running request.
  responder.reply(answerTo(request, clock.now()));
  ASSERT_TRUE(awaitEvent());
  EXPECT_EQ(events[0].kind, Event::Time);
  EXPECT_FALSE(clock.shiftedBy.has_value());

  events.clear();
  control.setSynchronizing(true);
  const SntpPacket next = startAtResponder();
  // The odd 700 ms would be lost by a control that set the clock in whole seconds. The server is
  // ahead, so offset and shift are both positive.
  const base::Milliseconds serverTime = clock.now() + 10s + 700ms;
  responder.reply(answerTo(next, serverTime));
  ASSERT_TRUE(awaitEvent());
  ASSERT_EQ(events[0].kind, Event::TimeAdjust);
  EXPECT_EQ(control.lastError(), SntpError::None);
  // Not rounded to the second; the offset is measured before the change.
  ASSERT_TRUE(clock.shiftedBy.has_value());
  // The clock runs on between reading it here and the arrival of the answer, hence a tolerance of
  // 50 ms.
  EXPECT_NEAR(static_cast<double>(clock.shiftedBy->count()), 10700, 50);
  EXPECT_NEAR(events[0].delta * kSecondsPerDay, 10.7, 0.05);
  EXPECT_GE(events[0].delay * kSecondsPerDay, -0.01);
}

// The answer itself is good; only the clock refuses. Each cause must give the same error, and
// clockChange() tells them apart. One control serves all three passes, so a failure must also
// leave it ready for the next start().
TEST_F(SntpControlTest, ClockThatCannotBeSetEndsInFailure7WithItsCause) {
  for (const platform::ClockChange cause :
       {platform::ClockChange::NoRight, platform::ClockChange::Declined,
        platform::ClockChange::Failed}) {
    events.clear();
    clock.outcome = cause;
    control.setSynchronizing(true);
    // The compiler may read the clock before or after the request goes out, as the order of
    // arguments is unspecified. No offset is checked here, so either will do.
    responder.reply(answerTo(startAtResponder(), clock.now()));
    ASSERT_TRUE(awaitEvent());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, Event::TimeFailed);
    EXPECT_EQ(events[0].error, SntpError::ClockNotSet);
    EXPECT_EQ(control.clockChange(), cause);
    EXPECT_FALSE(control.waiting());
  }
}

// These answers do belong to our request, so they end it at once with an error instead of being
// dropped. Synchronising is on, which makes the last check meaningful: the clock must not have
// moved.
TEST_F(SntpControlTest, ImplausibleAnswersAreRefused) {
  const struct {
    const char* what;
    std::chrono::milliseconds serverAhead;
    std::chrono::milliseconds heldFor;  // between the server's two times
    // Leap indicator in the top two bits, version in the next three, mode in the low three: 0x24
    // is version 4 in server mode, 0x04 the same with version 0.
    std::uint8_t firstByte;
    SntpError error;
  } cases[] = {
      {"version 0", 0ms, 0ms, 0x04, SntpError::ImplausibleAnswer},
      {"eleven years ahead", std::chrono::days(11 * 365), 0ms, 0x24, SntpError::ImplausibleAnswer},
      {"eleven years behind", -std::chrono::days(11 * 365), 0ms, 0x24,
       SntpError::ImplausibleAnswer},
      // The server claims to have answered 6 s before it received the request.
      {"a round trip over the time-out", 0ms, -6000ms, 0x24, SntpError::SlowAnswer},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    events.clear();
    control.setSynchronizing(true);
    const SntpPacket request = startAtResponder();
    SntpPacket answer = answerTo(request, clock.now() + c.serverAhead);
    // Offset 40 is the server's transmit time T3. With T3 - T2 = -6 s the delay becomes (T4 - T1)
    // + 6 s, which is over the five-second time-out although the answer came quickly.
    putTimestamp(answer, 40, ntpTimestampOf(clock.now() + c.serverAhead + c.heldFor));
    answer[0] = c.firstByte;
    responder.reply(answer);
    ASSERT_TRUE(awaitEvent());
    EXPECT_EQ(events[0].kind, Event::TimeFailed);
    EXPECT_EQ(events[0].error, c.error);
    EXPECT_FALSE(clock.shiftedBy.has_value());
  }
}

// With the clock stopped, four requests would carry the same transmit time if nothing random were
// added. Four equal 20-bit values by chance have a probability of about 2^-60.
TEST_F(SntpControlTest, TheRequestsTransmitTimeHasRandomLowBits) {
  clock.stoppedAt = clock.now();
  std::set<std::uint32_t> lowBits;
  for (int i = 0; i < 4; ++i) {
    const SntpPacket request = startAtResponder();
    // Ends the request, as the next start() would be refused while this one waits.
    control.close();
    // Bytes 44 to 47 hold the fraction of the transmit time; the mask keeps the 20 bits that
    // withRandomLowBits() replaces.
    lowBits.insert(
        (std::uint32_t{request[45]} << 16 | std::uint32_t{request[46]} << 8 | request[47]) &
        0xFFFFF);
  }
  EXPECT_GT(lowBits.size(), 1u) << "the low bits follow the clock";
}

// With T1 = T4 = 0, T2 = 10 and T3 = 10.25 the offset is (10 + 10.25) / 2 = 10.125 s.
TEST_F(SntpControlTest, OffsetAndDelayFollowFromTheFourTimes) {
  // The server's clock is 10 s ahead and it held the request for 0.25 s.
  const SntpPacket request = startAtResponder();
  SntpPacket answer = answerTo(request, clock.now() + 10s);
  putTimestamp(answer, 40, ntpTimestampOf(clock.now() + 10s + 250ms));
  responder.reply(answer);
  ASSERT_TRUE(awaitEvent());
  ASSERT_EQ(events[0].kind, Event::Time);
  EXPECT_NEAR(events[0].delta * kSecondsPerDay, 10.125, 0.05);
  // The answer leaves at once and only claims to have been held, so the delay comes out as 0 -
  // 0.25 s. A small negative delay is not an error.
  EXPECT_NEAR(events[0].delay * kSecondsPerDay, -0.25, 0.05);
  EXPECT_EQ(control.serverReferenceId(), u"192.0.2.1");
}

// The refused start() changes lastError() but must not disturb the first request, which is still
// answered normally at the end.
TEST_F(SntpControlTest, SecondStartWhileWaitingIsRefusedAndLeavesTheRequest) {
  const SntpPacket request = startAtResponder();
  EXPECT_FALSE(control.start());
  EXPECT_EQ(control.lastError(), SntpError::Starting);
  EXPECT_FALSE(responder.awaitRequest(100).has_value()) << "a second request went out";
  control.setServerPort(124);  // ignored while waiting
  EXPECT_EQ(control.serverPort(), responder.port());
  responder.reply(answerTo(request, clock.now()));
  ASSERT_TRUE(awaitEvent());
  EXPECT_EQ(events[0].kind, Event::Time);
}

// Every answer that is not a sound answer to our own request.
TEST_F(SntpControlTest, AnswersNotToOurRequestAreDroppedAndTheTimeOutStillApplies) {
  // A dropped answer raises no event and leaves the request waiting, so a stray datagram cannot
  // end it. Each case alters one thing in an otherwise good answer.
  const struct {
    const char* what;
    // Changes the good answer in place. The case with another originate time flips a single bit in
    // the last byte of that field, so a comparison of the seconds alone would not pass.
    void (*craft)(SntpPacket& answer);
    bool fromAnotherPort = false;
    size_t size = kSntpPacketSize;
  } cases[] = {
      {"a short datagram", [](SntpPacket&) {}, false, kSntpPacketSize - 1},
      {"another originate time", [](SntpPacket& a) { a[31] ^= 1; }},
      {"no transmit time", [](SntpPacket& a) { std::fill(a.begin() + 40, a.end(), 0); }},
      {"client mode", [](SntpPacket& a) { a[0] = 0x23; }},
      {"broadcast mode", [](SntpPacket& a) { a[0] = 0x25; }},
      {"another port of the server's address", [](SntpPacket&) {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    events.clear();
    SntpPacket answer = answerTo(startAtResponder(), clock.now());
    c.craft(answer);
    // A view into answer, cut to the size of the case; one byte less than a full packet is already
    // too short.
    const std::span<const std::uint8_t> datagram(answer.data(), c.size);
    c.fromAnotherPort ? responder.replyFromAnotherPort(datagram) : responder.reply(datagram);
    expectOnlyTheTimeOutEndsIt();
  }
}

// The first case has client mode and still ends the request, while client mode with leap indicator
// 0 is dropped in the test above. The leap indicator therefore has to be looked at before the
// mode.
TEST_F(SntpControlTest, UnsynchronisedOrKissOfDeathAnswerIsFailure6) {
  const struct {
    const char* what;
    std::uint8_t firstByte;
    std::uint8_t stratum;
  } cases[] = {
      {"first byte 0xE3", 0xE3, 2}, {"leap indicator 3 in server mode", 0xE4, 2},
      {"stratum 0", 0x24, 0},       {"stratum 16", 0x24, 16},
      {"stratum 255", 0x24, 255},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    events.clear();
    SntpPacket answer = answerTo(startAtResponder(), clock.now());
    answer[0] = c.firstByte;
    answer[1] = c.stratum;
    control.setSynchronizing(false);
    responder.reply(answer);
    ASSERT_TRUE(awaitEvent());
    EXPECT_EQ(events[0].kind, Event::TimeFailed);
    EXPECT_EQ(events[0].error, SntpError::ServerUnsynchronised);
    // In the first two cases the stratum is 2, for which referenceIdText() would give a text. The
    // control must leave the reference empty for an answer it refuses.
    EXPECT_EQ(control.serverReferenceId(), u"");
    EXPECT_FALSE(control.waiting());
    // Passes the whole time-out to show that the failure also stopped the timer.
    host.advance(SntpControl::kTimeoutMs);
    EXPECT_EQ(events.size(), 1u) << "the time-out fired as well";
  }
}

TEST_F(SntpControlTest, NoAnswerEndsAfterFiveSecondsWithFailure5) {
  startAtResponder();
  expectOnlyTheTimeOutEndsIt();
}

// The event is raised inside close() itself, as nothing is delivered in between. The second
// close() finds the control idle and adds nothing, and neither does the time-out.
TEST_F(SntpControlTest, CloseEndsAWaitingRequestOnceAndDoesNothingWhenIdle) {
  control.close();
  EXPECT_TRUE(events.empty());
  startAtResponder();
  control.close();
  control.close();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, Event::TimeFailed);
  EXPECT_EQ(events[0].error, SntpError::Closed);
  host.advance(SntpControl::kTimeoutMs);
  EXPECT_EQ(events.size(), 1u);
}

// Sending succeeds, so start() returns true; the refusal comes back later as a socket event.
TEST_F(SntpControlTest, NoServerAtThePortIsASocketError) {
  // A port that was just free: the system answers "port unreachable".
  std::uint16_t closedPort = 0;
  {
    const LoopbackResponder gone;
    closedPort = gone.port();
  }
  aimAt(closedPort);
  ASSERT_TRUE(control.start());
  ASSERT_TRUE(awaitEvent());
  EXPECT_EQ(events[0].kind, Event::TimeFailed);
  EXPECT_EQ(events[0].error, SntpError::SocketError);
  EXPECT_FALSE(control.waiting());
}

// The same error arrives in two ways. An empty name fails inside start(), which returns false and
// raises no event; a name that must be looked up lets start() succeed and fails through
// onTimeFailed. A caller has to handle both.
TEST_F(SntpControlTest, ServerThatCannotBeResolvedIsASendFailure) {
  control.setServerName(u"");
  EXPECT_FALSE(control.start());
  EXPECT_EQ(control.lastError(), SntpError::SendFailed);
  EXPECT_FALSE(control.waiting());
  EXPECT_TRUE(events.empty());

  // A name is looked up off this thread: start() returns at once, and a
  // name that is not found ends the request.
  control.setServerName(u"no-such-server.invalid");
  ASSERT_TRUE(control.start());
  EXPECT_TRUE(control.waiting());
  ASSERT_TRUE(awaitEvent());
  EXPECT_EQ(events[0].kind, Event::TimeFailed);
  EXPECT_EQ(events[0].error, SntpError::SendFailed);
  EXPECT_FALSE(control.waiting());
}

// The result matches the test with a numeric address: one 40 ms clock step between sending and
// receiving, so the lookup adds nothing to the delay.
TEST_F(SntpControlTest, AServerNameIsLookedUpWithoutHoldingTheWindow) {
  const testing::OffsetTimeServer server(3250ms, 20ms);
  clock.stoppedAt = clock.now();
  clock.stepPerRead = 40ms;
  control.setServerName(u"localhost");
  control.setServerPort(server.port());
  ASSERT_TRUE(control.start());
  EXPECT_TRUE(control.waiting());
  ASSERT_TRUE(awaitEvent());
  ASSERT_EQ(events[0].kind, Event::Time);
  EXPECT_NEAR(events[0].delta * kSecondsPerDay * 1000, 3250, 1.0);
  EXPECT_NEAR(events[0].delay * kSecondsPerDay * 1000, 40, 1.0);
}

// The range has to be checked before the number is narrowed: -1 cut to 16 bits would be 65535, a
// valid port.
TEST_F(SntpControlTest, PortOutsideTheRangeIsIgnored) {
  EXPECT_EQ(control.serverPort(), 123);
  for (int port : {0, -1, 65536}) {
    control.setServerPort(port);
    EXPECT_EQ(control.serverPort(), 123) << port;
  }
  control.setServerPort(65535);
  EXPECT_EQ(control.serverPort(), 65535);
}

// Takes the right to set the clock from this process, then synchronises
// with the real system clock; the exit code is LastError (or 100 and up when
// the test itself could not run).
int synchroniseWithoutTheRightToSetTheClock() {
  // Process id 0 means the calling thread. Version 3 of the interface uses two data blocks of 32
  // rights each, and CAP_SYS_TIME lies in the first.
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct rights[2]{};
  if (syscall(SYS_capget, &header, rights) != 0) return 100;
  const std::uint32_t clockRight = 1u << CAP_SYS_TIME;
  rights[0].effective &= ~clockRight;
  // Removing the right from the permitted set as well keeps it from being raised again.
  rights[0].permitted &= ~clockRight;
  rights[0].inheritable &= ~clockRight;
  if (syscall(SYS_capset, &header, rights) != 0) return 101;
  // Reads the rights back before going on, because the request below works on the real system
  // clock.
  if (syscall(SYS_capget, &header, rights) != 0 || (rights[0].effective & clockRight) != 0) {
    return 102;
  }

  ui::headless::HeadlessHost host;
  ui::Form form{host, u"sntpHost", u""};
  host.runMain(form);
  platform::SystemUtcClock systemClock;
  SntpControl control{form, platform::createUdpSocket(), systemClock};
  bool failed = false;
  control.onTimeFailed = [&] { failed = true; };
  LoopbackResponder responder;
  control.setServerName(u"127.0.0.1");
  control.setServerPort(responder.port());
  control.setSynchronizing(true);
  if (!control.start()) return 103;
  const std::optional<SntpPacket> request = responder.awaitRequest();
  if (!request) return 104;
  // The answer carries the system's own time, so the offset asked for is close to zero.
  responder.reply(answerTo(*request, systemClock.now()));
  if (!deliverUntil([&] { return failed; })) return 105;
  return static_cast<int>(control.lastError());
}

// EXPECT_EXIT runs the statement in a child process, so the tests in this process keep their
// rights.
TEST(SntpClockRight, WithoutItASynchronisingRequestFailsWith7) {
  // This style starts the test binary anew for the child instead of only forking, which matters
  // when threads may be running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(synchroniseWithoutTheRightToSetTheClock()), ::testing::ExitedWithCode(7),
              "");
}

}  // namespace
}  // namespace app::netsync
