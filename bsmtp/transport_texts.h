// What the connection says when it fails, the same on every system.
#pragma once

#include <cstdint>
#include <string>

namespace bsmtp::texts {

// The server tests compare this text whole, so a change of wording must be made there too.
inline std::string timedOut() {
  return "サーバーの応答がタイムアウトしました";
}
inline std::string connectTimedOut() {
  return "タイムアウトしました";
}
inline std::string closedByServer() {
  return "サーバーが接続を切りました";
}
// A dropped connection is recognised in the tests by the part before the colon.
inline std::string connectionLost(const std::string& why) {
  return "サーバーとの通信に失敗しました: " + why;
}
inline std::string hostNotFound(const std::string& host) {
  return "smtpサーバーが見つかりません: " + host;
}
inline std::string cannotConnect(const std::string& host, uint16_t port, const std::string& why) {
  return "smtpサーバーに接続できません: " + host + ":" + std::to_string(port) + " (" + why + ")";
}
inline std::string tlsFailed(const std::string& why) {
  return "暗号化 (TLS) を始められません: " + why;
}
inline std::string certificateRefused(const std::string& why) {
  return "サーバーの証明書を確認できません: " + why;
}
inline std::string caFileUnreadable(const std::string& file) {
  return "証明書ファイルを読めません: " + file;
}

}  // namespace bsmtp::texts
