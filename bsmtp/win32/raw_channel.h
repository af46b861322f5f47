// The bytes on the wire beneath TLS: the socket with its time-outs.
#pragma once

#include <string>
#include <string_view>

namespace bsmtp {

class RawChannel {
 public:
  virtual ~RawChannel() = default;
  [[nodiscard]] virtual bool sendRaw(std::string_view bytes) = 0;
  // Appends at least one byte; false on a time-out, a close or a failure.
  [[nodiscard]] virtual bool receiveRaw(std::string& out) = 0;
  virtual std::string& failure() = 0;  // why the last call failed
};

// A Windows error code as the system words it, in UTF-8.
std::string systemErrorText(unsigned long code);

// UTF-8 <-> UTF-16 for the system's W functions.
std::wstring widen(const std::string& utf8);
std::string narrow(const wchar_t* wide, int length);

}  // namespace bsmtp
