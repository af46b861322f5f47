// Linux: wave files through ALSA, MIDI files through the TiMidity++
// synthesiser when it is installed. Whatever cannot be played is silent.
#include "platform/sound_player.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <filesystem>

#include "base/files.h"
#include "platform/posix/alsa_output.h"
#include "platform/wave_file.h"

extern char** environ;

namespace platform {
namespace {

bool isMidi(std::string_view bytes) {
  return bytes.starts_with("MThd") ||
         (bytes.size() >= 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "RMID");
}

// Runs the synthesiser on the file, its output and errors discarded, and
// waits for it. The file is passed as one argument (no shell), by its full
// path so that no name is read as an option.
void playOnSynthesiser(const std::filesystem::path& file) {
  std::error_code ec;
  const std::string path = std::filesystem::absolute(file, ec).string();
  if (ec) return;
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return;
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  char program[] = "timidity";
  char* argv[] = {program, const_cast<char*>(path.c_str()), nullptr};
  pid_t child = 0;
  const int started = posix_spawnp(&child, program, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return;
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
}

class PosixSoundPlayer final : public SoundPlayer {
 public:
  void play(const std::u16string& file) override {
    const auto bytes = base::readBytes(file);
    if (!bytes) return;
    if (const auto wave = parseWave(*bytes)) {
      playOnAlsa(*wave);
    } else if (isMidi(*bytes)) {
      playOnSynthesiser(base::toPath(file));
    }
  }
};

}  // namespace

std::unique_ptr<SoundPlayer> createSoundPlayer() {
  return std::make_unique<PosixSoundPlayer>();
}

}  // namespace platform
