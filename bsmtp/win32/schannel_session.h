// TLS through Schannel over a raw channel: the handshake, the server's
// certificate checked against the system's trusted roots (and the extra CA
// file) and its name, then records encrypted and decrypted.
#pragma once

#define SECURITY_WIN32
// The newer credential settings (SCH_CREDENTIALS, TLS_PARAMETERS).
#define SCHANNEL_USE_BLACKLISTS
#include <windows.h>
// (after windows.h)
#include <subauth.h>
// after windows.h, which they need
#include <schannel.h>
#include <security.h>

#include <string>

#include "bsmtp/win32/raw_channel.h"

namespace bsmtp {

class SchannelSession {
 public:
  SchannelSession(RawChannel& channel, std::string extraCaFile)
      : channel_(channel), extraCaFile_(std::move(extraCaFile)) {}
  ~SchannelSession();
  SchannelSession(const SchannelSession&) = delete;
  SchannelSession& operator=(const SchannelSession&) = delete;

  // False with error() set when the handshake or the verification fails.
  [[nodiscard]] bool handshake(const std::string& host);
  [[nodiscard]] bool send(std::string_view bytes);
  [[nodiscard]] bool receive(std::string& out);
  const std::string& error() const { return error_; }

 private:
  bool negotiate(bool first);
  bool verifyCertificate();
  bool fail(const std::string& text);

  RawChannel& channel_;
  std::string extraCaFile_;
  std::wstring host_;
  CredHandle credentials_{};
  CtxtHandle context_{};
  bool haveCredentials_ = false;
  bool haveContext_ = false;
  SecPkgContext_StreamSizes sizes_{};
  std::string incoming_;  // received and not yet decrypted
  std::string error_;
};

}  // namespace bsmtp
