/*
 * Reads a wave file held in memory by walking its RIFF chunks until a format and a data chunk are
 * found. The format is decoded, mapped to a SampleFormat and checked against limits before a
 * WaveSound is filled. The samples are not copied: they are a view into the caller's bytes, which
 * must outlive the result.
 */
#include "platform/wave_file.h"

namespace platform {
namespace {

constexpr uint16_t kPcm = 1;
constexpr uint16_t kFloat = 3;
constexpr uint16_t kExtensible = 0xFFFE;
constexpr unsigned kMaxChannels = 32;
constexpr unsigned kMaxSampleRate = 768000;

// The caller makes sure that at + width lies inside the bytes and that width is at most 4. The
// bytes 44 AC 00 00 (hex) give 0xAC44 = 44100. The cast to uint8_t keeps bytes from 0x80 up from
// being sign-extended.
uint32_t littleEndian(std::string_view bytes, size_t at, size_t width) {
  uint32_t value = 0;
  for (size_t i = 0; i < width; ++i) {
    value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
  }
  return value;
}

struct FormatChunk {
  uint16_t tag = 0;
  unsigned channels = 0;
  unsigned sampleRate = 0;
  unsigned blockAlign = 0;
  unsigned bitsPerSample = 0;
};

std::optional<FormatChunk> readFormat(std::string_view chunk) {
  if (chunk.size() < 16) return std::nullopt;
  FormatChunk f;
  f.tag = static_cast<uint16_t>(littleEndian(chunk, 0, 2));
  f.channels = littleEndian(chunk, 2, 2);
  f.sampleRate = littleEndian(chunk, 4, 4);
  f.blockAlign = littleEndian(chunk, 12, 2);
  f.bitsPerSample = littleEndian(chunk, 14, 2);
  // The extensible form names the real format in the first two bytes of its
  // sub-format identifier.
  if (f.tag == kExtensible) {
    if (chunk.size() < 40) return std::nullopt;
    f.tag = static_cast<uint16_t>(littleEndian(chunk, 24, 2));
  }
  return f;
}

std::optional<SampleFormat> sampleFormat(const FormatChunk& f) {
  if (f.tag == kFloat) {
    if (f.bitsPerSample == 32) return SampleFormat::Float32;
    return std::nullopt;
  }
  if (f.tag != kPcm) return std::nullopt;
  switch (f.bitsPerSample) {
    case 8:
      return SampleFormat::Unsigned8;
    case 16:
      return SampleFormat::Signed16;
    case 24:
      return SampleFormat::Signed24;
    case 32:
      return SampleFormat::Signed32;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<WaveSound> parseWave(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    return std::nullopt;
  }
  std::optional<FormatChunk> format;
  std::optional<std::string_view> data;
  size_t at = 12;
  // Eight bytes are a chunk's id and size. Chunks after the second of the two wanted ones are not
  // looked at.
  while (at + 8 <= bytes.size() && !(format && data)) {
    const std::string_view id = bytes.substr(at, 4);
    const size_t size = littleEndian(bytes, at + 4, 4);
    const size_t start = at + 8;
    const std::string_view body = bytes.substr(start, size);  // cut short at the end
    if (id == "fmt ") format = readFormat(body);
    if (id == "data") data = body;
    if (size > bytes.size() - start) break;
    // A chunk at 12 with size 5 has its body at 20, so the next one starts at 20 + 5 + 1 = 26.
    at = start + size + (size & 1);  // chunks are padded to an even length
  }
  if (!format || !data) return std::nullopt;
  const auto sample = sampleFormat(*format);
  // Stereo of 16 bits needs a blockAlign of 2 * 16 / 8 = 4. With at least one channel and 8 bits,
  // frameBytes cannot be 0 in the remainder below.
  if (!sample || format->channels == 0 || format->channels > kMaxChannels ||
      format->sampleRate == 0 || format->sampleRate > kMaxSampleRate ||
      format->blockAlign != format->channels * format->bitsPerSample / 8) {
    return std::nullopt;
  }
  WaveSound wave;
  wave.format = *sample;
  wave.channels = format->channels;
  wave.sampleRate = format->sampleRate;
  wave.frameBytes = format->blockAlign;
  // Drops a partial last frame: 10 bytes with 4-byte frames leave 8.
  wave.samples = data->substr(0, data->size() - data->size() % wave.frameBytes);
  return wave;
}

}  // namespace platform
