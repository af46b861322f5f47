/*
 * Supplies the time-sync tests with servers and a clock they control, all on the loopback address.
 * TimeServer runs a real server through a shell script, LoopbackResponder lets a test receive a
 * request and craft the reply, and OffsetTimeServer does that in a loop on its own thread. Replies
 * go to the port of the last accepted request, so awaitRequest must succeed before reply is
 * called. Meanwhile deliverUntil keeps the client's socket events moving on the calling thread.
 */
#include "app/netsync/loopback_servers.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/udp_socket.h"

namespace app::netsync::testing {
namespace {

// The quotes let both paths contain spaces, but neither may contain a single quote. Any non-zero
// result, from the script or from starting the shell, becomes an exception.
void runScript(const char* command, const std::filesystem::path& folder) {
  const std::string line =
      std::string("bash '") + TIME_SERVER_SCRIPT + "' " + command + " '" + folder.string() + "'";
  if (std::system(line.c_str()) != 0) {
    throw std::runtime_error("time-server.sh " + std::string(command) + " failed");
  }
}

sockaddr_in loopback(std::uint16_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  return address;
}

int boundLoopbackSocket() {
  const int s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  // Port 0 asks the system for a free port, so parallel test runs do not collide; portOf finds out
  // which one it was.
  const sockaddr_in address = loopback(0);
  if (s < 0 || bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    throw std::runtime_error("no test socket on 127.0.0.1");
  }
  return s;
}

std::uint16_t portOf(int s) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  getsockname(s, reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.sin_port);
}

void sendTo(int s, std::uint16_t port, std::span<const std::uint8_t> datagram) {
  const sockaddr_in address = loopback(port);
  sendto(s, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&address),
         sizeof address);
}

}  // namespace

TimeServer::TimeServer() {
  // The process id keeps test runs apart. Two objects in one process would share the folder, so
  // only one may live at a time.
  folder_ =
      std::filesystem::temp_directory_path() / ("dayleaf_time_server_" + std::to_string(getpid()));
  runScript("start", folder_);
  std::ifstream portFile(folder_ / "port");
  int port = 0;
  portFile >> port;
  port_ = static_cast<std::uint16_t>(port);
}

TimeServer::~TimeServer() {
  // An exception leaving a destructor would end the test program, so a failed stop is swallowed
  // and the folder is removed through the overload that does not throw.
  try {
    runScript("stop", folder_);
  } catch (...) {
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

LoopbackResponder::LoopbackResponder()
    : socket_(boundLoopbackSocket()), otherSocket_(boundLoopbackSocket()), port_(portOf(socket_)) {}

LoopbackResponder::~LoopbackResponder() {
  ::close(socket_);
  ::close(otherSocket_);
}

std::optional<SntpPacket> LoopbackResponder::awaitRequest(int waitMs) {
  pollfd watched{socket_, POLLIN, 0};
  // A timeout (0) and an error (-1) both count as no request.
  if (poll(&watched, 1, waitMs) <= 0) return std::nullopt;
  SntpPacket request{};
  sockaddr_in sender{};
  socklen_t size = sizeof sender;
  const ssize_t received = recvfrom(socket_, request.data(), request.size(), 0,
                                    reinterpret_cast<sockaddr*>(&sender), &size);
  // A shorter datagram is dropped, and requesterPort_ keeps its earlier value.
  if (received != static_cast<ssize_t>(request.size())) return std::nullopt;
  requesterPort_ = ntohs(sender.sin_port);
  return request;
}

void LoopbackResponder::reply(std::span<const std::uint8_t> datagram) {
  sendTo(socket_, requesterPort_, datagram);
}

void LoopbackResponder::replyFromAnotherPort(std::span<const std::uint8_t> datagram) {
  sendTo(otherSocket_, requesterPort_, datagram);
}

SntpPacket answerTo(const SntpPacket& request, base::Milliseconds serverTime) {
  SntpPacket answer{};
  // 0 << 6 | 4 << 3 | 4 = 36 = 0x24.
  answer[0] = 0x24;  // leap indicator 0, version 4, server mode
  answer[1] = 2;
  answer[12] = 192;
  answer[13] = 0;
  answer[14] = 2;
  answer[15] = 1;
  // The client's transmit time, bytes 40 to 47, returns as the originate time in bytes 24 to 31,
  // by which a client can match the answer to its request.
  std::copy(request.begin() + 40, request.begin() + 48, answer.begin() + 24);
  // Equal receive and transmit times mean that the server spent no time on the answer.
  putTimestamp(answer, 32, ntpTimestampOf(serverTime));
  putTimestamp(answer, 40, ntpTimestampOf(serverTime));
  return answer;
}

// The condition is tested before the deadline, so one that already holds succeeds even with a wait
// of 0. The steady clock keeps the limit independent of changes to the system time.
bool deliverUntil(const std::function<bool()>& done, int waitMs) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    platform::deliverSocketEvents(20);
  }
  return true;
}

// Each read returns the value from before the step: stopped at T with a step of 200 ms, the reads
// give T, T + 200 and T + 400.
base::Milliseconds RecordingClock::now() const {
  if (!stoppedAt) return platform::SystemUtcClock().now();
  const base::Milliseconds reading = *stoppedAt;
  *stoppedAt += stepPerRead;
  return reading;
}

platform::ClockChange RecordingClock::shift(std::chrono::milliseconds offset) {
  // A refused change leaves shiftedBy empty, and even an accepted one does not alter what now()
  // returns.
  if (outcome == platform::ClockChange::Done) shiftedBy = offset;
  return outcome;
}

OffsetTimeServer::OffsetTimeServer(std::chrono::milliseconds offset,
                                   std::chrono::milliseconds pathDelay)
    : offset_(offset), pathDelay_(pathDelay), thread_([this] { serve(); }) {}

OffsetTimeServer::~OffsetTimeServer() {
  // The flag must be set before joining, or serve() would never end. The loop notices it after the
  // current wait of at most 50 ms or the answer in hand.
  stopping_ = true;
  thread_.join();
}

void OffsetTimeServer::serve() {
  while (!stopping_) {
    const std::optional<SntpPacket> request = responder_.awaitRequest(50);
    if (!request) continue;
    NtpTimestamp sent{};  // T1, to the millisecond (its low bits are random)
    // Both fields are big-endian: bytes 0, 0, 1, 2 give 1 * 256 + 2 = 258.
    for (size_t i = 0; i < 4; ++i) {
      sent.seconds = sent.seconds << 8 | (*request)[40 + i];
      sent.fraction = sent.fraction << 8 | (*request)[44 + i];
    }
    const auto clientSent =
        base::Milliseconds(std::chrono::milliseconds(std::llround(unixMillisecondsOf(sent))));
    // With offset 5000 and delay 100 the server's times are T1 + 5100. For a client reading T4 =
    // T1 + 200, the offset is (5100 + 4900) / 2 = 5000 and the round trip 200.
    responder_.reply(answerTo(*request, clientSent + pathDelay_ + offset_));
  }
}

}  // namespace app::netsync::testing
