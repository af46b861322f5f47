// startreg.exe: the window "設定", beside dayleaf.exe.
#include <windows.h>

#include "setup/setup_system.h"
#include "setup/startreg/startup_setup_form.h"
#include "ui/win32/win32_host.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  ui::win32::Win32Host host;
  setup::SetupSystem system = setup::currentSetupSystem();
  // The form keeps a reference to `system`, which must therefore be declared before it and outlive
  // it.
  setup::startreg::StartupSetupForm form(host, system);
  host.runMain(form);
  return 0;
}
