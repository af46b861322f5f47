// The timed start ("/p", as the logon start runs the program): once a day,
// at the first start after the start hour, today's schedule is read aloud
// and the program ends again (unless the options say otherwise); any other
// start that day ends at once, in silence.
#pragma once

#include "app/core/application.h"
#include "app/main/main_form.h"

namespace app::main {

void connectTimedStart(MainForm& form, core::Application& app);

}  // namespace app::main
