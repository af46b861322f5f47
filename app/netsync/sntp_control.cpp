/*
 * Runs one time request at a time, with the open socket as the sign that it is outstanding. start
 * opens the socket and sends at once, or leaves the sending to onLookedUp when the name must be
 * looked up first. An answer, a socket error, the time-out or close then ends the request. The
 * socket is closed and the timer stopped before an event fires, so a handler finds the control
 * idle and may start again.
 */
#include "app/netsync/sntp_control.h"

#include <cmath>

namespace app::netsync {

SntpControl::SntpControl(ui::Form& form, std::unique_ptr<platform::UdpSocket> socket,
                         platform::UtcClock& clock)
    : form_(form), socket_(std::move(socket)), clock_(clock), timeout_(form, u"timeout") {
  timeout_.setInterval(kTimeoutMs);
  // The time-out takes the same way as a caller's close, so both report Closed.
  timeout_.onTick = [this] { close(); };
  socket_->onDatagram = [this](std::span<const std::uint8_t> datagram) {
    form_.runHandler(u"sntp", u"onDatagram", [&] { answerArrived(datagram); });
  };
  socket_->onLookedUp = [this](bool aimed) {
    form_.runHandler(u"sntp", u"onLookedUp", [this, aimed] {
      if (!aimed || !sendRequest()) fail(SntpError::SendFailed);
    });
  };
  socket_->onError = [this](int) {
    form_.runHandler(u"sntp", u"onError", [this] {
      // An error that arrives after the request has ended is ignored.
      if (waiting()) fail(SntpError::SocketError);
    });
  };
}

void SntpControl::setServerName(std::u16string name) {
  if (!waiting()) serverName_ = std::move(name);
}

void SntpControl::setServerPort(int port) {
  if (!waiting() && port >= 1 && port <= 65535) serverPort_ = port;
}

void SntpControl::setSynchronizing(bool synchronize) {
  if (!waiting()) synchronizing_ = synchronize;
}

// ReadingClock remains as the last error if now() throws. Success resets it to None, so a caller
// that reports another error must set it after this call.
base::Milliseconds SntpControl::readClock() {
  lastError_ = SntpError::ReadingClock;
  const base::Milliseconds now = clock_.now();
  lastError_ = SntpError::None;
  return now;
}

double SntpControl::localUtc() {
  return base::dateValueOf(readClock());
}

bool SntpControl::setLocalUtc(double utc) {
  lastError_ = SntpError::ClockNotSet;
  if (!base::secondsOfDateValue(utc)) return false;  // outside the dates a clock holds
  // The clock is moved by a difference, not set to a value: a utc 1.5 s ahead of the clock gives
  // 1500 ms.
  const double offsetMs = (utc - base::dateValueOf(clock_.now())) * 86400.0 * 1000.0;
  return shiftClock(std::chrono::milliseconds(std::llround(offsetMs)));
}

bool SntpControl::shiftClock(std::chrono::milliseconds offset) {
  lastError_ = SntpError::ClockNotSet;
  clockChange_ = clock_.shift(offset);
  if (clockChange_ != platform::ClockChange::Done) return false;
  lastError_ = SntpError::None;
  return true;
}

bool SntpControl::start() {
  lastError_ = SntpError::Starting;
  if (waiting()) return false;
  referenceId_.clear();
  if (!socket_->open(serverName_, static_cast<std::uint16_t>(serverPort_))) {
    lastError_ = SntpError::SendFailed;
    return false;
  }
  // A name is looked up meanwhile; the request goes once it is found, within
  // the same time-out.
  if (socket_->ready() && !sendRequest()) {
    // The caller learns of this failure from the return value, so no event fires; the timer is not
    // running yet.
    socket_->close();
    lastError_ = SntpError::SendFailed;
    return false;
  }
  timeout_.setEnabled(true);
  lastError_ = SntpError::None;
  return true;
}

bool SntpControl::sendRequest() {
  sentAt_ = readClock();  // T1, as the request leaves
  // The answer must echo this altered value exactly, while sentAt_ keeps the clock's own reading
  // for the measurement.
  requestTransmit_ = withRandomLowBits(ntpTimestampOf(sentAt_));
  return socket_->send(sntpRequest(requestTransmit_));
}

void SntpControl::close() {
  if (waiting()) fail(SntpError::Closed);
}

bool SntpControl::answersOurRequest(const SntpAnswer& answer) const {
  return answer.originate == requestTransmit_ && !answer.transmit.isZero();
}

void SntpControl::answerArrived(std::span<const std::uint8_t> datagram) {
  if (!waiting()) return;
  const std::optional<SntpAnswer> answer = decodeSntpAnswer(datagram);
  if (!answer || !answersOurRequest(*answer)) return;  // not ours: keep waiting
  // An unsynchronised server's answer ends the request whatever its mode
  // says (some send 0xE3); only a usable one must be in server mode.
  const bool unsynchronised =
      answer->leapIndicator == kUnsynchronisedLeap || answer->stratum == 0 || answer->stratum >= 16;
  if (!unsynchronised && answer->mode != kServerMode) return;
  // Read before the socket is closed, so that closing it does not add to the measured delay.
  const base::Milliseconds receivedAt = readClock();  // T4
  endRequest();
  if (unsynchronised) {
    fail(SntpError::ServerUnsynchronised);
    return;
  }
  const ClockMeasure measure = measureClock(sentAt_, answer->receive, answer->transmit, receivedAt);
  // The offset may go either way, so its absolute value is compared.
  if (answer->version == 0 || std::fabs(measure.offsetMs) > kLargestOffsetMs) {
    fail(SntpError::ImplausibleAnswer);
    return;
  }
  // The delay comes from clock readings, not from the timer, so it needs a check of its own.
  if (measure.delayMs > kTimeoutMs) {
    fail(SntpError::SlowAnswer);
    return;
  }
  referenceId_ = referenceIdText(answer->stratum, answer->referenceId);
  constexpr double kMillisecondsPerDay = 86400.0 * 1000.0;
  // An offset of 864 ms becomes 0.00001 days.
  const double delta = measure.offsetMs / kMillisecondsPerDay;
  const double delay = measure.delayMs / kMillisecondsPerDay;
  if (!synchronizing_) {
    lastError_ = SntpError::None;
    if (onTime) onTime(dateValueOf(answer->transmit), delta, delay);
    return;
  }
  // Our clock's time at the change plus the offset (RFC 4330 5).
  if (shiftClock(std::chrono::milliseconds(std::llround(measure.offsetMs)))) {
    if (onTimeAdjust) onTimeAdjust(delta, delay);
  } else if (onTimeFailed) {
    // The request has already ended and shiftClock has set ClockNotSet, so the event is all that
    // is left of fail's work.
    onTimeFailed();
  }
}

void SntpControl::abandon() {
  endRequest();
}

void SntpControl::endRequest() {
  socket_->close();
  timeout_.setEnabled(false);
}

void SntpControl::fail(SntpError cause) {
  endRequest();
  // Set after the request has ended and before the event, so that the handler can read the cause.
  lastError_ = cause;
  if (onTimeFailed) onTimeFailed();
}

}  // namespace app::netsync
