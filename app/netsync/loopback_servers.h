// Time servers on 127.0.0.1 for the tests: a real one (chronyd, serving its
// own clock) and a test socket that answers with crafted packets.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <thread>

#include "app/netsync/sntp_packet.h"
#include "platform/utc_clock.h"

namespace app::netsync::testing {

// chronyd on 127.0.0.1 at a free port, for as long as the object lives.
// Throws when it cannot be started.
class TimeServer {
 public:
  TimeServer();
  ~TimeServer();
  TimeServer(const TimeServer&) = delete;
  TimeServer& operator=(const TimeServer&) = delete;
  std::uint16_t port() const { return port_; }

 private:
  std::filesystem::path folder_;
  std::uint16_t port_ = 0;
};

// A UDP socket on 127.0.0.1 that takes requests and sends back what a test
// makes of them.
class LoopbackResponder {
 public:
  LoopbackResponder();
  ~LoopbackResponder();
  LoopbackResponder(const LoopbackResponder&) = delete;
  LoopbackResponder& operator=(const LoopbackResponder&) = delete;
  std::uint16_t port() const { return port_; }

  // The next request that arrives within `waitMs`; its sender is answered.
  std::optional<SntpPacket> awaitRequest(int waitMs = 2000);
  void reply(std::span<const std::uint8_t> datagram);
  // The same, but from another port of 127.0.0.1.
  void replyFromAnotherPort(std::span<const std::uint8_t> datagram);

 private:
  int socket_ = -1;
  int otherSocket_ = -1;
  std::uint16_t port_ = 0;
  std::uint16_t requesterPort_ = 0;
};

// What a sound server answers to `request`: leap indicator 0, version 4,
// server mode, stratum 2 with the reference 192.0.2.1, the request's
// transmit time as originate, `serverTime` as the receive and transmit time.
SntpPacket answerTo(const SntpPacket& request, base::Milliseconds serverTime);

// Delivers socket events until `done` holds or `waitMs` has passed.
bool deliverUntil(const std::function<bool()>& done, int waitMs = 3000);

// The system clock, read for real; a change is only recorded (and done
// unless `outcome` says otherwise).
class RecordingClock final : public platform::UtcClock {
 public:
  base::Milliseconds now() const override;
  platform::ClockChange shift(std::chrono::milliseconds offset) override;
  std::optional<std::chrono::milliseconds> shiftedBy;
  mutable std::optional<base::Milliseconds> stoppedAt;  // read as this when set,
  std::chrono::milliseconds stepPerRead{0};             // which moves on by this after each read
  platform::ClockChange outcome = platform::ClockChange::Done;
};

// An SNTP server of our own on 127.0.0.1, on a thread of its own, whose
// clock runs `offset` ahead of the client's, with `pathDelay` each way. The
// client's clock is what the request's transmit time says, so the answer
// does not depend on how the machine schedules the threads: the server
// received the request at T1 + pathDelay by the client's clock and answered
// at once. A client whose clock reads T4 = T1 + 2 * pathDelay (RecordingClock
// stepping by that much) must measure exactly `offset` and a round trip of
// 2 * pathDelay.
class OffsetTimeServer {
 public:
  OffsetTimeServer(std::chrono::milliseconds offset, std::chrono::milliseconds pathDelay);
  ~OffsetTimeServer();
  OffsetTimeServer(const OffsetTimeServer&) = delete;
  OffsetTimeServer& operator=(const OffsetTimeServer&) = delete;
  std::uint16_t port() const { return responder_.port(); }

 private:
  void serve();

  LoopbackResponder responder_;
  std::chrono::milliseconds offset_;
  std::chrono::milliseconds pathDelay_;
  std::atomic<bool> stopping_{false};  // set before the thread
  std::thread thread_;
};

}  // namespace app::netsync::testing
