// The time-sync window: F6 opens "Jisync", which asks a real time server on
// 127.0.0.1 (chronyd, started for these cases) for the time and shows it;
// a responder whose answers do not echo the request is not believed.
#include <windows.h>
#include <winsock2.h>
#include <ws2tcpip.h>

#include <array>
#include <fstream>
#include <string>

#include "cases.h"
#include "check.h"
#include "dayleaf.h"
#include "files.h"
#include "speech_log.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// The window's controls by their index in the form.
enum TimeSyncControl : int {
  kServerLabel,
  kServerList,
  kPortLabel,
  kPort,
  kStatusLabel,
  kStatus,
  kNow,
  kSync,
  kCancel,
  kExit,
};

constexpr char16_t kFailureText[] = u"時間の取得に失敗しました。\r\n";

// The port of the chronyd the test set up (fixture time_server).
std::u16string timeServerPort() {
  const std::optional<std::string> port =
      readFile(environmentPath(L"DAYLEAF_E2E_TIME_SERVER") / L"port");
  require(port.has_value() && !port->empty(), "the time server wrote its port");
  std::u16string digits;
  for (char c : *port) {
    if (c >= '0' && c <= '9') digits += static_cast<char16_t>(c);
  }
  return digits;
}

// Only servers on this machine: the case never asks a public one.
void writeLocalServerList(const fs::path& folder) {
  std::ofstream(folder / L"ntp.dat", std::ios::binary) << "127.0.0.1\r\n";
}

std::optional<ProgramWindow> openTimeSync(ProgramWindow& main, const Process& dayleaf) {
  main.press({VK_F6});
  std::optional<ProgramWindow> timeSync = ProgramWindow::waitFor(dayleaf, L"Jisync");
  require(timeSync.has_value(), "F6 opens the window \"Jisync\"");
  require(waitUntil([&] { return timeSync->focusedControl() == kServerList; }),
          "the server list has the focus");
  return timeSync;
}

bool enabled(const ProgramWindow& window, int index) {
  return IsWindowEnabled(window.control(index)) != FALSE;
}

// Empties the focused port box and types `port`.
void typePort(ProgramWindow& window, std::u16string_view port) {
  window.press({VK_END});
  for (int i = 0; i < 5; ++i) window.press({VK_BACK});
  window.type(port);
  expect(window.text(kPort) == port, "the port box holds the typed port");
}

void timeSyncReadsTheTimeOfALocalServer(const fs::path& folder) {
  const std::u16string port = timeServerPort();
  writeLocalServerList(folder);
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  std::optional<ProgramWindow> timeSync = openTimeSync(main, dayleaf);
  expect(waitUntil([] { return wasSaid("サーバー名の選択\\n127.0.0.1"); }),
         "the server list says サーバー名の選択, 127.0.0.1");
  expect(enabled(*timeSync, kNow) && enabled(*timeSync, kSync) && !enabled(*timeSync, kCancel),
         "現在時 and 更新 are enabled, キャンセル is not");

  timeSync->press({VK_TAB});
  require(waitUntil([&] { return timeSync->focusedControl() == kPort; }), "Tab goes to the port");
  expect(waitUntil([] { return wasSaid("ポート番号\\n123"); }),
         "the port box says ポート番号, 123");
  expect((GetWindowLongPtrW(timeSync->control(kPort), GWL_STYLE) & ES_CENTER) != 0,
         "the port box is centred");
  timeSync->press({VK_END});
  timeSync->type(u"a-");
  expect(timeSync->text(kPort) == u"123", "letters typed into the port box are discarded");
  typePort(*timeSync, u"");
  expect(waitUntil([&] { return !enabled(*timeSync, kNow) && !enabled(*timeSync, kSync); }),
         "an empty port box disables 現在時 and 更新");
  typePort(*timeSync, port);
  expect(waitUntil([&] { return enabled(*timeSync, kNow); }), "a port enables 現在時 again");

  timeSync->press({VK_TAB});
  timeSync->press({VK_TAB});
  require(waitUntil([&] { return timeSync->focusedControl() == kNow; }), "Tab reaches 現在時");
  timeSync->press({VK_SPACE});
  const std::u16string heading = u"取得した時刻は以下の通りです\r\n取得した時刻:\t";
  require(waitUntil([&] { return timeSync->text(kStatus).starts_with(heading); }),
          "現在時 shows the obtained time");
  const std::u16string status = timeSync->text(kStatus);
  // chronyd serves this machine's clock: an offset under a second.
  expect(status.find(u"\r\n誤差:\t0") != std::u16string::npos ||
             status.find(u"\r\n誤差:\t-0") != std::u16string::npos,
         "the offset is under a second");
  expect(status.find(u"秒\r\n遅延:\t") != std::u16string::npos, "the delay is shown");
  expect(status.ends_with(u"秒\r\n基準:\t127.127.1.1\r\n"), "the reference is chronyd's own clock");
  expect(waitUntil([&] { return timeSync->focusedControl() == kStatus; }),
         "the focus goes to the status box");
  expect(waitUntil([] {
           const auto said = spokenTexts();
           return !said.empty() && said.back().starts_with("状況\\n取得した時刻は以下の通りです");
         }),
         "the status box reads the result");
  expect(enabled(*timeSync, kNow) && !enabled(*timeSync, kCancel), "the window is idle again");

  timeSync->press({VK_ESCAPE});
  expect(waitUntil([&] { return !timeSync->exists(); }), "Esc closes the idle window");
  dayleaf::closeByMenu(main, dayleaf);
}

// A UDP socket on 127.0.0.1 that answers every request in server mode, with
// times: forging, with an originate time that is not the request's own;
// ahead, soundly but with a clock 3.25 s ahead of ours.
class Responder {
 public:
  enum class Kind { Forging, Ahead };
  explicit Responder(Kind kind) : kind_(kind) {
    WSADATA data;
    require(WSAStartup(MAKEWORD(2, 2), &data) == 0, "Winsock starts");
    socket_ = ::socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    u_long nonBlocking = 1;
    require(socket_ != INVALID_SOCKET &&
                bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                ioctlsocket(socket_, FIONBIO, &nonBlocking) == 0,
            "the responder has a socket on 127.0.0.1");
    int size = sizeof address;
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
  }
  ~Responder() {
    closesocket(socket_);
    WSACleanup();
  }
  std::u16string port() const {
    std::u16string text;
    for (char c : std::to_string(port_)) text += static_cast<char16_t>(c);
    return text;
  }
  int answered() const { return answered_; }

  // Answers what has arrived.
  void answerWaiting() {
    std::array<char, 48> packet{};
    sockaddr_in sender{};
    int size = sizeof sender;
    while (recvfrom(socket_, packet.data(), static_cast<int>(packet.size()), 0,
                    reinterpret_cast<sockaddr*>(&sender), &size) == 48) {
      std::array<char, 48> answer{};
      answer[0] = 0x24;  // leap indicator 0, version 4, server mode
      answer[1] = 2;
      for (int i = 0; i < 8; ++i) {
        answer[24 + i] = packet[40 + i];  // originate: the request's time ...
        answer[32 + i] = packet[40 + i];
        answer[40 + i] = packet[40 + i];
      }
      if (kind_ == Kind::Forging) {
        answer[31] ^= 1;  // ... but not quite
      } else {
        moveOn(answer, 32);  // the server's times 3.25 s later
        moveOn(answer, 40);
      }
      sendto(socket_, answer.data(), static_cast<int>(answer.size()), 0,
             reinterpret_cast<const sockaddr*>(&sender), size);
      ++answered_;
      size = sizeof sender;
    }
  }

 private:
  // Adds 3.25 s to the timestamp at `offset` (big-endian seconds, fraction).
  static void moveOn(std::array<char, 48>& packet, int offset) {
    auto read = [&](int at) {
      std::uint32_t value = 0;
      for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(packet[at + i]);
      return value;
    };
    auto write = [&](int at, std::uint32_t value) {
      for (int i = 0; i < 4; ++i) packet[at + i] = static_cast<char>(value >> (24 - 8 * i));
    };
    const std::uint64_t fraction = std::uint64_t{read(offset + 4)} + (std::uint64_t{1} << 30);
    write(offset, read(offset) + 3 + static_cast<std::uint32_t>(fraction >> 32));
    write(offset + 4, static_cast<std::uint32_t>(fraction));
  }

  Kind kind_;
  SOCKET socket_ = INVALID_SOCKET;
  std::uint16_t port_ = 0;
  int answered_ = 0;
};

// Answers that do not echo the request are dropped; the time-out ends it.
void timeSyncIgnoresForgedAnswers(const fs::path& folder) {
  Responder responder(Responder::Kind::Forging);
  writeLocalServerList(folder);
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  std::optional<ProgramWindow> timeSync = openTimeSync(main, dayleaf);
  timeSync->press({VK_TAB});
  require(waitUntil([&] { return timeSync->focusedControl() == kPort; }), "Tab goes to the port");
  typePort(*timeSync, responder.port());
  timeSync->press({VK_TAB});
  timeSync->press({VK_TAB});
  require(waitUntil([&] { return timeSync->focusedControl() == kNow; }), "Tab reaches 現在時");
  timeSync->press({VK_SPACE});

  require(waitUntil([&] {
            responder.answerWaiting();
            return responder.answered() > 0;
          }),
          "the request reaches the responder, which answers");
  Sleep(1500);
  expect(timeSync->text(kStatus).empty() && enabled(*timeSync, kCancel),
         "the forged answer is not taken: the request still waits");
  expect(waitUntil([&] { return timeSync->text(kStatus) == kFailureText; }, 8000),
         "after the time-out the status box says 時間の取得に失敗しました。");
  expect(enabled(*timeSync, kNow) && !enabled(*timeSync, kCancel), "the window is idle again");

  timeSync->press({VK_ESCAPE});
  expect(waitUntil([&] { return !timeSync->exists(); }), "Esc closes the idle window");
  dayleaf::closeByMenu(main, dayleaf);
}

// 更新 with a server 3.25 s ahead: the clock may not be moved here (Wine
// refuses any real change, as Windows does for a token without the
// system-time privilege, and so does the helper it falls back on), and the
// window says that the right was missing, not that getting the time failed.
void timeSyncNamesTheMissingRightToSetTheClock(const fs::path& folder) {
  Responder responder(Responder::Kind::Ahead);
  writeLocalServerList(folder);
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  std::optional<ProgramWindow> timeSync = openTimeSync(main, dayleaf);
  timeSync->press({VK_TAB});
  require(waitUntil([&] { return timeSync->focusedControl() == kPort; }), "Tab goes to the port");
  typePort(*timeSync, responder.port());
  for (int i = 0; i < 3; ++i) timeSync->press({VK_TAB});
  require(waitUntil([&] { return timeSync->focusedControl() == kSync; }), "Tab reaches 更新");
  timeSync->press({VK_SPACE});

  require(waitUntil([&] {
            responder.answerWaiting();
            return responder.answered() > 0;
          }),
          "the request reaches the responder, which answers");
  const std::u16string noRight =
      u"時刻は取得できましたが、時計を変更する権限がないため合わせられませんでした。\r\n";
  expect(waitUntil([&] { return timeSync->text(kStatus) == noRight; }, 15000),
         "the status box names the missing right to change the clock");
  expect(enabled(*timeSync, kSync) && !enabled(*timeSync, kCancel), "the window is idle again");

  timeSync->press({VK_ESCAPE});
  expect(waitUntil([&] { return !timeSync->exists(); }), "Esc closes the idle window");
  dayleaf::closeByMenu(main, dayleaf);
}

constexpr Case kCases[] = {
    {"time_sync_reads_the_time_of_a_local_server", timeSyncReadsTheTimeOfALocalServer},
    {"time_sync_ignores_forged_answers", timeSyncIgnoresForgedAnswers},
    {"time_sync_names_the_missing_clock_right", timeSyncNamesTheMissingRightToSetTheClock},
};

}  // namespace

std::span<const Case> timeSyncCases() {
  return kCases;
}

}  // namespace e2e
