/*
 * Fills a SetupSystem from the running Windows session.
 */
#include "platform/environment.h"
#include "setup/dayleaf_shortcut.h"
#include "setup/setup_system.h"

namespace setup {

// An unset WINDIR becomes an empty string, from which windowsDrive makes no drive, so the forms
// skip their drive-based folders.
SetupSystem currentSetupSystem() {
  return SetupSystem{
      .runList = platform::currentUserLogonRunList(),
      .shell = platform::currentUserShell(),
      .shortcuts = platform::createShortcutWriter(),
      .programFolder = withTrailingBackslash(platform::programFileFolder()),
      .windowsFolder = platform::environmentVariable("WINDIR").value_or(u""),
  };
}

}  // namespace setup
