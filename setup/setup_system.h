// What the setup programs startreg and linkmaker ask of the system. The
// programs run on Windows only; their windows are tested on any system with
// fakes behind these interfaces.
#pragma once

#include <memory>
#include <string>

#include "platform/logon_run_list.h"
#include "platform/shortcut_writer.h"
#include "platform/user_shell.h"

namespace setup {

struct SetupSystem {
  std::unique_ptr<platform::LogonRunList> runList;
  std::unique_ptr<platform::UserShell> shell;
  // Nothing when the shell cannot make shortcuts.
  std::unique_ptr<platform::ShortcutWriter> shortcuts;
  std::u16string programFolder;  // the setup program's folder, with a trailing "\"
  std::u16string windowsFolder;  // the environment's WINDIR
};

// The running Windows system (defined in the Windows build only).
SetupSystem currentSetupSystem();

}  // namespace setup
