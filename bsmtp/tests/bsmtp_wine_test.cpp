// BSMTP.DLL bound by file name and called as the program does, under Wine,
// against the test SMTP server on loopback: the plain relay, STARTTLS through
// Schannel with a login, refused certificates and a silent server.
//   bsmtp_wine_test <state folder of smtp_test_server.py>
#include <windows.h>
#include <winsock2.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "bsmtp/bsmtp.h"

namespace {

int failures = 0;

// Records a failure and carries on, so one run reports every check it reaches; main turns the
// count into the exit code.
void check(bool ok, const char* what) {
  std::printf("%s %s\n", ok ? "ok  " : "FAIL", what);
  if (!ok) ++failures;
}

// The length -1 makes the count include the terminating NUL, so the final resize cuts it off
// again. Without that, comparing the result with a literal or calling empty() would give the wrong
// answer.
std::wstring fromAnsi(const char* text) {
  const int n = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
  std::wstring wide(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), n);
  wide.resize(wcslen(wide.c_str()));
  return wide;
}

std::string utf8(const std::wstring& wide) {
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, text.data(), n, nullptr, nullptr);
  text.resize(strlen(text.c_str()));
  return text;
}

// A password as long as `capacity` is refused, because strcpy also writes the NUL. A login other
// than the known one gets an empty password and still returns 1.
int BSMTP_CALL givePassword(void*, const char*, const char* login, char* password, int capacity) {
  const char* known = std::strcmp(login, "alice@example.com") == 0 ? "correct horse" : "";
  if (static_cast<int>(std::strlen(known)) >= capacity) return 0;
  std::strcpy(password, known);
  return 1;
}

// Stores 1 or 2, so an `outcome` still at 0 shows that no login result was reported.
void BSMTP_CALL loginResult(void* context, int accepted) {
  *static_cast<int*>(context) = accepted ? 1 : 2;
}

// Probes kind-1.eml, kind-2.eml and so on up to the first missing number: with 1 and 2 present it
// returns 2. Files behind a gap are not counted.
size_t messageCount(const std::string& state, const std::string& kind) {
  size_t n = 0;
  while (std::ifstream(state + "\\messages\\" + kind + "-" + std::to_string(n + 1) + ".eml")) ++n;
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::printf("usage: bsmtp_wine_test <state folder>\n");
    return 2;
  }
  const std::string state = argv[1];
  std::map<std::string, std::string> servers;
  std::ifstream ports(state + "\\ports");
  // The file holds pairs of words, a server kind and its port. A kind missing there yields an
  // empty address when looked up below.
  for (std::string kind, port; ports >> kind >> port;) servers[kind] = "127.0.0.1:" + port;
  if (servers.empty()) {
    std::printf("FAIL no test SMTP server in %s\n", state.c_str());
    return 1;
  }
  // Set before the library is loaded, so it is in the environment before any code of the DLL runs.
  SetEnvironmentVariableA("BSMTP_CA_FILE", (state + "\\certs\\ca.pem").c_str());

  HMODULE library = LoadLibraryW(L"BSMTP.DLL");
  check(library != nullptr, "BSMTP.DLL loads by file name");
  if (library == nullptr) return 1;
  // decltype takes the signature from the header, so the call follows the declaration there. The
  // step through void* avoids GCC's warning about casts between function types.
  auto sendMail = reinterpret_cast<decltype(&SendMail)>(
      reinterpret_cast<void*>(GetProcAddress(library, "SendMail")));
  auto setLoginHandler = reinterpret_cast<decltype(&SetLoginHandler)>(
      reinterpret_cast<void*>(GetProcAddress(library, "SetLoginHandler")));
  check(sendMail != nullptr && setLoginHandler != nullptr, "both functions are exported");
  if (sendMail == nullptr || setLoginHandler == nullptr) return 1;

  // Converts the returned text at once into a string of its own, so checks don't depend on the
  // DLL's buffer or on the ANSI code page. An empty result means the mail was taken.
  auto send = [&](const std::string& server, const char* recipient = "bob@example.org") {
    const std::wstring result = fromAnsi(
        sendMail(server.c_str(), recipient, "alice@example.com", "Wine", "sent from Wine\r\n", ""));
    std::printf("     %s -> \"%s\"\n", server.c_str(), utf8(result).c_str());
    return result;
  };

  // The state folder may hold mail from earlier runs, so the check is on the increase, not on the
  // total.
  const size_t plainBefore = messageCount(state, "plain");
  check(send(servers["plain"]).empty(), "the plain relay takes the mail");
  check(messageCount(state, "plain") == plainBefore + 1, "the relay received it");
  check(
      send(servers["plain"], "refused@example.org").find(L"サーバーが宛先を受け付けません: 550") ==
          0,
      "a refused recipient is reported with the server's reply");

  int outcome = 0;
  // `outcome` is the context pointer that loginResult writes through, so it must outlive the
  // registration.
  setLoginHandler(&givePassword, &loginResult, &outcome);
  const size_t tlsBefore = messageCount(state, "starttls");
  check(send(servers["starttls"]).empty(), "STARTTLS through Schannel, then a login");
  check(outcome == 1, "the login was taken");
  check(messageCount(state, "starttls") == tlsBefore + 1, "the STARTTLS server received it");
  setLoginHandler(nullptr, nullptr, nullptr);

  check(send(servers["wrong_name"]).find(L"サーバーの証明書を確認できません") == 0,
        "a certificate for another name is refused");
  check(send(servers["untrusted"]).find(L"サーバーの証明書を確認できません") == 0,
        "a self-signed certificate is refused");
  // Here the totals themselves must be zero, so mail left by an earlier run under either name
  // would fail the check.
  check(messageCount(state, "wrong_name") + messageCount(state, "untrusted") == 0,
        "nothing went past a refused certificate");

  // A server that takes the connection and never says anything.
  WSADATA data;
  // The test opens a socket of its own, which needs Winsock started in this process.
  WSAStartup(MAKEWORD(2, 2), &data);
  SOCKET silent = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int length = sizeof address;
  // The port is still zero, so the system picks a free one; getsockname then reads it back in
  // network byte order.
  bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address);
  // Nothing ever calls accept: the backlog completes the connection, and the client is left
  // waiting for a greeting.
  listen(silent, 4);
  getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length);
  // Set only now, so the cases above don't run under this short limit.
  SetEnvironmentVariableA("BSMTP_TIMEOUT_MS", "500");
  check(send("127.0.0.1:" + std::to_string(ntohs(address.sin_port))) ==
            L"サーバーの応答がタイムアウトしました",
        "a silent server times out");
  closesocket(silent);
  return failures == 0 ? 0 : 1;
}
