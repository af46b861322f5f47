#include "app/netsync/sntp_control.h"

namespace app::netsync {

SntpControl::SntpControl(ui::Form& form, std::unique_ptr<platform::UdpSocket> socket,
                         platform::UtcClock& clock)
    : form_(form), socket_(std::move(socket)), clock_(clock), timeout_(form, u"tmrDelay") {
  timeout_.setInterval(kTimeoutMs);
  timeout_.onTick = [this] { close(); };
  socket_->onDatagram = [this](std::span<const std::uint8_t> datagram) {
    form_.runHandler(u"sntp", u"onDatagram", [&] { answerArrived(datagram); });
  };
  socket_->onError = [this](int) {
    form_.runHandler(u"sntp", u"onError", [this] {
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
  const auto time = base::secondsOfDateValue(utc);
  if (!time || !clock_.set(*time)) return false;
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
  const base::Milliseconds sentAt = readClock();
  sentAt_ = base::dateValueOf(sentAt);
  requestTransmit_ = ntpTimestampOf(sentAt);
  if (!socket_->send(sntpRequest(requestTransmit_))) {
    socket_->close();
    lastError_ = SntpError::SendFailed;
    return false;
  }
  timeout_.setEnabled(true);
  lastError_ = SntpError::None;
  return true;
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
  const bool unsynchronised = answer->leapIndicator == kUnsynchronisedLeap || answer->stratum == 0;
  if (!unsynchronised && answer->mode != kServerMode) return;
  const double receivedAt = localUtc();  // T4
  endRequest();
  if (unsynchronised) {
    fail(SntpError::ServerUnsynchronised);
    return;
  }
  referenceId_ = referenceIdText(answer->stratum, answer->referenceId);
  const double serverReceived = dateValueOf(answer->receive);  // T2
  const double serverSent = dateValueOf(answer->transmit);     // T3
  const double delta = ((serverReceived - sentAt_) + (serverSent - receivedAt)) / 2;
  const double delay = (receivedAt - sentAt_) - (serverSent - serverReceived);
  if (!synchronizing_) {
    lastError_ = SntpError::None;
    if (onTime) onTime(serverSent, delta, delay);
    return;
  }
  // The clock gets the server's transmit time as it is, not corrected by
  // the offset or the delay.
  if (setLocalUtc(serverSent)) {
    if (onTimeAdjust) onTimeAdjust(delta, delay);
  } else if (onTimeFailed) {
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
  lastError_ = cause;
  if (onTimeFailed) onTimeFailed();
}

}  // namespace app::netsync
