/*
 * Plays a parsed wave through libasound, whose functions are looked up by name at run time.
 * playOnAlsa loads them, opens the device, sets the stream's parameters and hands the samples to
 * writeFrames; each step runs only if the one before it succeeded. Once the device is open, it is
 * closed whether or not playing worked.
 */
#include "platform/posix/alsa_output.h"

#include "platform/shared_library.h"

namespace platform {
namespace {

// The stable C entry points of libasound and the values of their enums.
using Pcm = void*;
using OpenFn = int (*)(Pcm*, const char*, int, int);
using SetParamsFn = int (*)(Pcm, int, int, unsigned, unsigned, int, unsigned);
using WriteFn = long (*)(Pcm, const void*, unsigned long);
using RecoverFn = int (*)(Pcm, int, int);
using PcmFn = int (*)(Pcm);
using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetErrorHandlerFn = int (*)(ErrorHandler);

constexpr int kStreamPlayback = 0;
constexpr int kAccessInterleaved = 3;
constexpr unsigned kLatencyMicroseconds = 200000;

int alsaFormat(SampleFormat format) {
  switch (format) {
    case SampleFormat::Unsigned8:
      return 1;  // U8
    case SampleFormat::Signed16:
      return 2;  // S16_LE
    case SampleFormat::Signed24:
      return 32;  // S24_3LE: three bytes a sample, as wave files hold them
    case SampleFormat::Signed32:
      return 10;  // S32_LE
    case SampleFormat::Float32:
      return 14;  // FLOAT_LE
  }
  // Reached only by a value outside the enum; ALSA knows -1 as the unknown format, so setParams
  // refuses it.
  return -1;
}

// ALSA writes its complaints to stderr unless given a handler.
void quiet(const char*, int, const char*, int, const char*, ...) {}

class Alsa {
 public:
  bool load() {
    if (!library_.load(u"libasound.so.2")) return false;
    open = reinterpret_cast<OpenFn>(library_.symbol("snd_pcm_open"));
    setParams = reinterpret_cast<SetParamsFn>(library_.symbol("snd_pcm_set_params"));
    write = reinterpret_cast<WriteFn>(library_.symbol("snd_pcm_writei"));
    recover = reinterpret_cast<RecoverFn>(library_.symbol("snd_pcm_recover"));
    drain = reinterpret_cast<PcmFn>(library_.symbol("snd_pcm_drain"));
    close = reinterpret_cast<PcmFn>(library_.symbol("snd_pcm_close"));
    auto setErrorHandler =
        reinterpret_cast<SetErrorHandlerFn>(library_.symbol("snd_lib_error_set_handler"));
    if (setErrorHandler != nullptr) setErrorHandler(quiet);
    // The error handler is left out of this test: sound plays without it, while a null among these
    // six would be called later.
    return open && setParams && write && recover && drain && close;
  }

  OpenFn open = nullptr;
  SetParamsFn setParams = nullptr;
  WriteFn write = nullptr;
  RecoverFn recover = nullptr;
  PcmFn drain = nullptr;
  PcmFn close = nullptr;

 private:
  SharedLibrary library_;
};

// Writes every frame; an underrun is recovered from, any other error ends it.
bool writeFrames(Alsa& alsa, Pcm pcm, const WaveSound& wave) {
  const char* next = wave.samples.data();
  unsigned long left = wave.frames();
  int idle = 0;
  while (left > 0) {
    long written = alsa.write(pcm, next, left);
    // A successful recovery returns 0, so the loop below offers the same frames again; a negative
    // result means the stream cannot go on.
    if (written < 0) written = alsa.recover(pcm, static_cast<int>(written), 1);
    if (written < 0) return false;
    if (written == 0) {
      // Recoveries count here too: the fourth pass in a row without a frame written gives up, so a
      // stuck device cannot hold the loop forever.
      if (++idle > 3) return false;
      continue;
    }
    idle = 0;
    const auto frames = static_cast<unsigned long>(written);
    // ALSA counts in frames, the pointer in bytes: 100 frames of 4 bytes move it by 400 while left
    // falls by 100.
    next += frames * wave.frameBytes;
    left -= frames;
  }
  return true;
}

}  // namespace

bool playOnAlsa(const WaveSound& wave, const char* device) {
  Alsa alsa;
  if (!alsa.load()) return false;
  Pcm pcm = nullptr;
  if (alsa.open(&pcm, device, kStreamPlayback, 0) < 0) return false;
  // The 1 lets ALSA resample when the device lacks the wave's rate; the latency asked for is 0.2
  // seconds.
  bool played = alsa.setParams(pcm, alsaFormat(wave.format), kAccessInterleaved, wave.channels,
                               wave.sampleRate, 1, kLatencyMicroseconds) >= 0 &&
                writeFrames(alsa, pcm, wave);
  // Waits until the queued frames have sounded; closing at once would cut off the end.
  if (played) alsa.drain(pcm);
  alsa.close(pcm);
  return played;
}

}  // namespace platform
