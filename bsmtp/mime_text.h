// The encodings a mail message is written in (besides base64): RFC 2047 encoded
// words for header text, RFC 2231 parameter values, CR LF line ends and the
// dot-stuffing of the DATA command.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bsmtp {

// Header lines hold at most 78 characters where the text allows, and never
// more than 998 (RFC 5322 2.1.1), line ends not counted.
inline constexpr size_t kHeaderLineLimit = 78;

// UTF-8 header text folded onto continuation lines (CR LF and a space) so
// that no line exceeds `lineLimit`, the first line already holding
// `firstLineUsed` characters. Plain ASCII text without "=?" is folded at its
// spaces (a word too long for any line stays whole, up to 900 bytes); other
// text goes as "=?UTF-8?B?...?=" words sized to the lines, a character never
// split across two words.
std::string encodeHeaderText(std::string_view utf8, size_t firstLineUsed = 0,
                             size_t lineLimit = kHeaderLineLimit);

// A MIME parameter as it follows "; ": `name="value"` for short plain ASCII
// text, else RFC 2231 continuations (`name*0*=UTF-8''%E5...;` CR LF space
// `name*1*=...`), each line within kHeaderLineLimit, a character never split.
std::string mimeParameter(std::string_view name, std::string_view utf8);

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
