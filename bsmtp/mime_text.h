// The encodings a mail message is written in (besides base64): RFC 2047 encoded
// words for header text, RFC 2231 parameter values, CR LF line ends and the
// dot-stuffing of the DATA command.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bsmtp {

// UTF-8 header text as "=?UTF-8?B?...?=" words of at most 75 characters,
// folded onto continuation lines (CR LF and a space); a character is never
// split across two words. Plain ASCII text without "=?" stays as it is.
std::string encodeHeaderText(std::string_view utf8);

// An RFC 2231 parameter value: "UTF-8''" and the bytes percent-encoded.
std::string percentEncodedParameter(std::string_view utf8);

// Every line end (CR LF, lone LF, lone CR) as CR LF.
std::string withCrLf(std::string_view text);

// The message as the DATA command carries it: every line that starts with
// "." gets a second one, and the terminating "." line is added. `message`
// ends in CR LF or is empty.
std::string dotStuffed(std::string_view message);

// The longest line of the text in bytes, line ends not counted.
size_t longestLine(std::string_view text);

// A Date header value, "Tue, 01 Jul 2025 09:05:00 +0900", for a moment in
// seconds since 1970 (UTC) and the local offset from UTC in minutes.
std::string mailDate(int64_t unixSeconds, int offsetMinutes);

}  // namespace bsmtp
