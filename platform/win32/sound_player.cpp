// Windows: MCI command strings, which play MIDI and wave files alike.
#include <windows.h>
#include <mmsystem.h>

#include "base/wide_text.h"
#include "platform/sound_player.h"

namespace platform {

std::unique_ptr<SoundPlayer> createSoundPlayer() {
  return std::make_unique<MciSoundPlayer>([](const std::u16string& command) {
    mciSendStringW(base::wide(command), nullptr, 0, nullptr);
  });
}

}  // namespace platform
