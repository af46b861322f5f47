// Sound files (MIDI and wave) played to their end. A file that is missing or
// cannot be played is silent: play() simply returns.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Plays the file and returns when it has finished.
  virtual void play(const std::u16string& file) = 0;
};

// The system's player: MCI on Windows; on Linux wave files through ALSA and
// MIDI files through a synthesiser program when one is installed.
std::unique_ptr<SoundPlayer> createSoundPlayer();

// Playing through MCI command strings, each sent with no return buffer and no
// callback window, its result ignored.
class MciSoundPlayer final : public SoundPlayer {
 public:
  using Send = std::function<void(const std::u16string& command)>;
  explicit MciSoundPlayer(Send send) : send_(std::move(send)) {}

  // "open" with the name in double quotes (so names with spaces open and no
  // word of the name is read as a command), "play … notify", "play … wait",
  // "close". A name that a quote cannot enclose is not sent at all.
  void play(const std::u16string& file) override;

 private:
  Send send_;
};

// True when the file name can stand in a quoted MCI command: it holds no
// double quote (which would end the name and let the rest be read as commands)
// and no control character.
bool fitsMciCommand(std::u16string_view file);

}  // namespace platform
