// The SNTP client the time-sync window holds: asks a time server for the
// time over UDP, works out the local clock's offset and the delay out and
// back, and reports them through its events; when synchronising it also sets
// the system clock. One request is outstanding at a time, and its answer must
// come within five seconds.
//
// Time values are date values (days since 30 December 1899, UTC); offsets
// and delays are in days. Everything runs on the user-interface thread: the
// socket's events and the time-out timer arrive there; only the lookup of
// the server's name runs on a thread of its own.
//
// The answer sets the clock without any authentication, so only an answer to
// our own request counts: it must come from the server's address and port
// (the socket is aimed at the server and receives nothing else), echo our
// request's transmit time as its originate time, carry a transmit time of
// its own and be in server mode. Anything else is dropped and the time-out
// still applies. Such an answer from an unsynchronised server (leap
// indicator 3 in any mode, stratum 16-255) or with stratum 0
// ("kiss-of-death") ends the request as a failure, and so does one that
// cannot be right: version 0, a round trip longer than the time-out, or an
// offset of more than ten years. The clock is set to its own time plus the
// offset, to the millisecond.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "app/netsync/sntp_packet.h"
#include "platform/udp_socket.h"
#include "platform/utc_clock.h"
#include "ui/form.h"

namespace app::netsync {

// LastError: what the last operation came to.
enum class SntpError : int {
  None = 0,
  Starting = 1,      // start began; stays when it refused (a request was outstanding)
  ReadingClock = 2,  // reading the clock began
  SendFailed = 3,    // resolving, binding or sending failed
  SocketError = 4,   // the socket reported an error
  Closed = 5,        // time-out or close()
  ServerUnsynchronised = 6,
  ClockNotSet = 7,        // the system clock could not be set (clockChange() says why)
  ImplausibleAnswer = 8,  // version 0, or an offset of more than ten years
  SlowAnswer = 9,         // the round trip took longer than the time-out
};

class SntpControl {
 public:
  static constexpr int kDefaultPort = 123;
  static constexpr int kTimeoutMs = 5000;
  // Ten years: more than that is no clock's drift but a wrong answer.
  static constexpr double kLargestOffsetMs = 3653.0 * 86400 * 1000;

  // `form` holds the time-out timer; `socket` is closed while idle.
  SntpControl(ui::Form& form, std::unique_ptr<platform::UdpSocket> socket,
              platform::UtcClock& clock);
  ~SntpControl() { abandon(); }
  SntpControl(const SntpControl&) = delete;
  SntpControl& operator=(const SntpControl&) = delete;

  // The request's settings; a change is ignored while a request is
  // outstanding, and so is a port outside 1-65535.
  const std::u16string& serverName() const { return serverName_; }
  void setServerName(std::u16string name);
  int serverPort() const { return serverPort_; }
  void setServerPort(int port);
  bool synchronizing() const { return synchronizing_; }
  void setSynchronizing(bool synchronize);

  // The system clock in UTC with its milliseconds; setting it keeps the
  // milliseconds (LastError 7 when it fails, 0 when it succeeded).
  double localUtc();
  bool setLocalUtc(double utc);
  // How the last attempt to set the clock went.
  platform::ClockChange clockChange() const { return clockChange_; }

  SntpError lastError() const { return lastError_; }
  // The reference identifier of the last answer; empty before one arrives.
  const std::u16string& serverReferenceId() const { return referenceId_; }
  bool waiting() const { return socket_->isOpen(); }

  // Sends one request. False with LastError 1 while a request is
  // outstanding (it stays untouched), with LastError 3 when it could not be
  // sent; true with LastError 0 when it went out, or when the server's name
  // is being looked up off this thread, and the time-out runs. A name that
  // is not found ends the request with LastError 3.
  bool start();
  // Ends an outstanding request with LastError 5 and onTimeFailed; does
  // nothing while idle.
  void close();
  // Drops an outstanding request without an event, for a window that is
  // going away.
  void abandon();

  // An answer while not synchronising: the server's transmit time, the
  // offset of our clock and the delay.
  std::function<void(double nowUtc, double delta, double delay)> onTime;
  // An answer while synchronising, after the clock was set.
  std::function<void(double delta, double delay)> onTimeAdjust;
  // The request failed; LastError tells why (4 to 9).
  std::function<void()> onTimeFailed;

 private:
  base::Milliseconds readClock();
  void answerArrived(std::span<const std::uint8_t> datagram);
  bool answersOurRequest(const SntpAnswer& answer) const;
  bool sendRequest();
  bool shiftClock(std::chrono::milliseconds offset);
  void endRequest();
  void fail(SntpError cause);

  ui::Form& form_;  // reports the socket handlers' failures
  std::unique_ptr<platform::UdpSocket> socket_;
  platform::UtcClock& clock_;
  ui::Timer timeout_;
  std::u16string serverName_;
  int serverPort_ = kDefaultPort;
  bool synchronizing_ = false;
  SntpError lastError_ = SntpError::None;
  std::u16string referenceId_;
  base::Milliseconds sentAt_;  // T1
  NtpTimestamp requestTransmit_;
  platform::ClockChange clockChange_ = platform::ClockChange::Done;
};

}  // namespace app::netsync
