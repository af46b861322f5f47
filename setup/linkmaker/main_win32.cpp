// linkmaker.exe: the window "linkmaker", beside dayleaf.exe.
#include <windows.h>

#include "setup/linkmaker/link_maker_form.h"
#include "setup/setup_system.h"
#include "ui/win32/win32_host.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  ui::win32::Win32Host host;
  setup::SetupSystem system = setup::currentSetupSystem();
  // The form keeps a reference to `system`, so `system` is declared first and destroyed after it.
  setup::linkmaker::LinkMakerForm form(host, system);
  host.runMain(form);
  return 0;
}
