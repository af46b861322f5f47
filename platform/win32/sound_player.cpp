// Windows: MCI command strings, which play MIDI and wave files alike.
#include <windows.h>
#include <mmsystem.h>

#include "platform/sound_player.h"

namespace platform {

std::unique_ptr<SoundPlayer> createSoundPlayer() {
  return std::make_unique<MciSoundPlayer>([](const std::u16string& command) {
    mciSendStringW(reinterpret_cast<const wchar_t*>(command.c_str()), nullptr, 0, nullptr);
  });
}

}  // namespace platform
