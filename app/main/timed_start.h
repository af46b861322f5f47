// The timed start ("/p", as the logon start runs the program): once a day,
// at the first start after the start hour, today's schedule is read aloud
// and the program ends again (unless the options say otherwise); any other
// start that day ends at once, in silence.
#pragma once

#include "app/core/application.h"
#include "app/main/main_form.h"

namespace app::main {

// Fills the timed start of `features`; it runs the usual start's features
// when the timed start does not end the program.
void connectTimedStart(MainForm& form, MainFeatures& features, core::Application& app);

}  // namespace app::main
