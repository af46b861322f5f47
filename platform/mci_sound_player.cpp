/*
 * Plays a sound file through a fixed sequence of MCI commands, ignoring names that would break the
 * quoted open command.
 */
#include <algorithm>

#include "platform/sound_player.h"

namespace platform {

bool fitsMciCommand(std::u16string_view file) {
  return std::ranges::none_of(file, [](char16_t c) { return c == u'"' || c < u' '; });
}

void MciSoundPlayer::play(const std::u16string& file) {
  if (!fitsMciCommand(file)) return;
  send_(u"open \"" + file + u"\" alias MIDIFILE");
  send_(u"play MIDIFILE notify");
  // Waits for the end of playback, so the close does not cut the sound off.
  send_(u"play MIDIFILE wait");
  send_(u"close MIDIFILE");
}

}  // namespace platform
