// Wave files (RIFF "WAVE"): the sample format and the sample bytes of a file
// read whole. Uncompressed PCM of 8, 16, 24 and 32 bits and 32-bit floats,
// also in the extensible form; anything else is not a wave we can play.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

enum class SampleFormat { Unsigned8, Signed16, Signed24, Signed32, Float32 };

struct WaveSound {
  SampleFormat format = SampleFormat::Signed16;
  unsigned channels = 0;
  unsigned sampleRate = 0;   // frames per second
  unsigned frameBytes = 0;   // one sample of every channel
  std::string_view samples;  // whole frames only, inside the file's bytes
  size_t frames() const { return frameBytes == 0 ? 0 : samples.size() / frameBytes; }
};

// The wave in the file's bytes, or nothing when they hold none we can play.
// A data chunk cut short by the end of the file gives the frames it holds.
std::optional<WaveSound> parseWave(std::string_view bytes);

}  // namespace platform
