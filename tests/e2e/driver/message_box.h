// A message box the program under test shows: found like any of its windows,
// by its title (ProgramWindow::waitFor), and answered with the keyboard.
#pragma once

#include <string>

#include "program_window.h"

namespace e2e {

// The message the box shows (its static text, the icon aside); empty when
// there is none.
std::u16string messageText(const ProgramWindow& box);

}  // namespace e2e
