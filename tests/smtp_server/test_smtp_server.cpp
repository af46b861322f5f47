/*
 * Drives a Python SMTP server script through shell commands and reads back what it stored. The
 * constructor starts the script detached and learns the ports from a file in the state folder;
 * received() later reads numbered message files from that folder, and the destructor names the
 * folder again to stop the server. A stored message can go back to the script for decoding, which
 * answers with tab-separated lines over a pipe. A separate raw loopback socket plays a server that
 * stays silent or hangs up.
 */
#include "test_smtp_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_smtp {
namespace {

namespace fs = std::filesystem;

// Debian's interpreter, the one python3-aiosmtpd installs for.
constexpr const char* kPython = "/usr/bin/python3";

// A file that cannot be opened yields an empty string, not an error.
std::string readWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string quoted(const fs::path& path) {
  return "'" + path.string() + "'";
}

}  // namespace

TestSmtpServer::TestSmtpServer(fs::path folder)
    : folder_(std::move(folder)), certs_(folder_.parent_path() / "dayleaf_smtp_test_certs") {
  std::error_code ignored;
  // Messages of an earlier run must go first: received() counts up from 1 and would return them as
  // new.
  fs::remove_all(folder_ / "messages", ignored);
  fs::create_directories(folder_);
  const std::string command = std::string(kPython) + " " + quoted(SMTP_TEST_SERVER_SCRIPT) +
                              " --detach --state " + quoted(folder_) + " --certs " + quoted(certs_);
  // A failed start does not throw: ports_ stays empty, so running() is false and port() throws.
  if (std::system(command.c_str()) != 0) return;
  // Read as soon as the command returns, so the script must have written the file by then.
  std::istringstream lines(readWhole(folder_ / "ports"));
  std::string kind;
  int port = 0;
  while (lines >> kind >> port) ports_.emplace_back(kind, static_cast<uint16_t>(port));
}

TestSmtpServer::~TestSmtpServer() {
  const std::string command =
      std::string(kPython) + " " + quoted(SMTP_TEST_SERVER_SCRIPT) + " --stop " + quoted(folder_);
  (void)std::system(command.c_str());
}

uint16_t TestSmtpServer::port(const std::string& kind) const {
  for (const auto& [name, port] : ports_) {
    if (name == kind) return port;
  }
  throw std::runtime_error("no test SMTP server of kind " + kind);
}

std::vector<ReceivedMail> TestSmtpServer::received(const std::string& kind) const {
  std::vector<ReceivedMail> mails;
  // Numbering has to be without gaps: with plain-1 and plain-3 on disk only the first is returned.
  for (int n = 1;; ++n) {
    const fs::path base = folder_ / "messages" / (kind + "-" + std::to_string(n));
    if (!fs::exists(base.string() + ".eml")) break;
    mails.push_back({base.string() + ".eml", readWhole(base.string() + ".envelope"),
                     readWhole(base.string() + ".eml")});
  }
  return mails;
}

DecodedMail::DecodedMail(const fs::path& file) {
  const std::string command =
      std::string(kPython) + " " + quoted(SMTP_TEST_SERVER_SCRIPT) + " --decode " + quoted(file);
  FILE* output = popen(command.c_str(), "r");
  if (output == nullptr) return;
  std::string text;
  char chunk[4096];
  for (size_t got; (got = fread(chunk, 1, sizeof chunk, output)) > 0;) text.append(chunk, got);
  pclose(output);
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    std::string value;
    // Undoes the escapes that keep a value on one line: a backslash and n become a line feed, and
    // a doubled backslash becomes one. A lone backslash at the end is kept.
    for (size_t i = tab + 1; i < line.size(); ++i) {
      if (line[i] == '\\' && i + 1 < line.size()) {
        const char escaped = line[++i];
        value += escaped == 'r' ? '\r' : escaped == 'n' ? '\n' : escaped;
      } else {
        value += line[i];
      }
    }
    fields_.emplace_back(line.substr(0, tab), std::move(value));
  }
}

std::string DecodedMail::operator[](const std::string& field) const {
  for (const auto& [name, value] : fields_) {
    if (name == field) return value;
  }
  return {};
}

MisbehavingListener::MisbehavingListener(Behaviour behaviour) {
  socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // Zeroing leaves the port 0, so the system picks a free one, which getsockname reads back.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (socket_ < 0 || bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(socket_, 8) != 0 ||
      getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    throw std::runtime_error("cannot listen on 127.0.0.1");
  }
  port_ = ntohs(address.sin_port);
  if (behaviour == Behaviour::Closing) {
    closer_ = std::thread([fd = socket_] {
      while (true) {
        const int client = accept(fd, nullptr, nullptr);
        if (client < 0) return;  // the listener was shut down
        close(client);
      }
    });
  }
  // A silent listener takes connections through its backlog and never reads.
}

MisbehavingListener::~MisbehavingListener() {
  // Shutdown wakes the thread blocked in accept. The socket is closed only after the join, so the
  // thread cannot use a descriptor number that has been given to something else.
  shutdown(socket_, SHUT_RDWR);
  if (closer_.joinable()) closer_.join();
  close(socket_);
}

}  // namespace testing_smtp
