// Any bytes as a wave file: the reader answers without crashing or reading
// outside the bytes, and a wave it accepts has whole frames inside them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/wave_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto wave = platform::parseWave(bytes);
  if (!wave) return 0;
  const char* begin = bytes.data();
  const char* samples = wave->samples.data();
  if (samples < begin || samples + wave->samples.size() > begin + size) __builtin_trap();
  if (wave->channels == 0 || wave->sampleRate == 0 || wave->frameBytes == 0 ||
      wave->frameBytes % wave->channels != 0 || wave->samples.size() % wave->frameBytes != 0) {
    __builtin_trap();
  }
  return 0;
}
