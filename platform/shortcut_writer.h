// Shortcut files (.lnk), written through the shell's own shortcut interface.
// Windows only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// A key chord that starts the shortcut from anywhere; `key` 0 is none.
struct HotKey {
  char16_t key = 0;  // an upper-case letter or a digit
  bool ctrl = false;
  bool shift = false;
  bool alt = false;
};

enum class WindowState { Normal, Maximized, Minimized };

struct Shortcut {
  std::u16string target;
  std::u16string arguments;
  std::u16string workingFolder;
  std::u16string iconFile;
  int iconIndex = 0;
  HotKey hotKey;
  WindowState window = WindowState::Normal;
};

class ShortcutWriter {
 public:
  virtual ~ShortcutWriter() = default;
  // Writes the shortcut file at `path`, replacing one of that name; false
  // when it could not be saved.
  [[nodiscard]] virtual bool save(const std::u16string& path, const Shortcut& shortcut) = 0;
};

// The shell's shortcut writer, or nothing when the shell cannot make one.
std::unique_ptr<ShortcutWriter> createShortcutWriter();

}  // namespace platform
