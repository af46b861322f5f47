// The test SMTP server (smtp_test_server.py, aiosmtpd) started for a test
// suite on 127.0.0.1, and two listeners that misbehave: one that never
// answers and one that closes every connection at once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace testing_smtp {

struct ReceivedMail {
  std::filesystem::path file;  // the message as received, CR LF line ends
  std::string envelope;        // "MAIL FROM ...", "MAIL OPTIONS ...", "RCPT TO ..." lines
  std::string message;
};

// A received message read by Python's email package: the first value of a
// field ("subject", "date", "body", "attachment-name", "attachment-hex", ...),
// empty when there is none.
class DecodedMail {
 public:
  explicit DecodedMail(const std::filesystem::path& file);
  std::string operator[](const std::string& field) const;

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

class TestSmtpServer {
 public:
  // Starts the server with its state in `folder`; its certificates are made
  // once in a folder beside it and shared by later runs.
  explicit TestSmtpServer(std::filesystem::path folder);
  ~TestSmtpServer();
  TestSmtpServer(const TestSmtpServer&) = delete;
  TestSmtpServer& operator=(const TestSmtpServer&) = delete;

  bool running() const { return !ports_.empty(); }
  // The port of a kind of server ("plain", "starttls", ...; see the script).
  uint16_t port(const std::string& kind) const;
  std::string address(const std::string& kind) const {
    return "127.0.0.1:" + std::to_string(port(kind));
  }
  // The test certificate authority (PEM) that signed the servers' certificates.
  std::filesystem::path caFile() const { return certs_ / "ca.pem"; }
  // The messages a kind of server took, in order.
  std::vector<ReceivedMail> received(const std::string& kind) const;

 private:
  std::filesystem::path folder_;
  std::filesystem::path certs_;
  std::vector<std::pair<std::string, uint16_t>> ports_;
};

// A socket on 127.0.0.1 that takes connections and either never says
// anything or closes each one at once.
class MisbehavingListener {
 public:
  enum class Behaviour { Silent, Closing };
  explicit MisbehavingListener(Behaviour behaviour);
  ~MisbehavingListener();
  MisbehavingListener(const MisbehavingListener&) = delete;
  MisbehavingListener& operator=(const MisbehavingListener&) = delete;
  std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

 private:
  int socket_ = -1;
  uint16_t port_ = 0;
  std::thread closer_;
};

}  // namespace testing_smtp
