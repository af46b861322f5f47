// Wave sound out through ALSA, whose library is loaded at run time so the
// program also runs where it is not installed (then silently).
#pragma once

#include "platform/wave_file.h"

namespace platform {

// Plays the wave on the ALSA device ("default" for the user's sound output)
// and returns when it has been played. False when the library or the device
// cannot be had or refuses the format; nothing is printed.
bool playOnAlsa(const WaveSound& wave, const char* device = "default");

}  // namespace platform
