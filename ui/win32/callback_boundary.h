// Windows calls our procedures from C frames: no exception may cross them.
// Handlers into the model are already guarded (Form::runHandler); this
// catches what our own glue might throw (an allocation failure, a native
// call that failed), reports it for the form when there is one, and answers
// as the default procedure would.
#pragma once

#include <windows.h>

#include <utility>

#include "ui/form.h"

namespace ui::win32 {

// Reports the exception being handled as a failure of `form`'s window
// procedure; never throws.
inline void reportFromCallback(const Form* form) noexcept {
  if (form == nullptr) return;
  try {
    form->host().reportFailure(describeCurrentException(form->name(), u"window procedure"));
  } catch (...) {
  }
}

template <typename Body, typename Fallback>
LRESULT callbackBoundary(const Form* form, Body&& body, Fallback&& fallback) noexcept {
  try {
    return body();
  } catch (...) {
    reportFromCallback(form);
  }
  try {
    return fallback();
  } catch (...) {
    return 0;
  }
}

// For procedures that belong to no form (the input box).
template <typename Body, typename Fallback>
LRESULT callbackBoundary(Body&& body, Fallback&& fallback) noexcept {
  return callbackBoundary(nullptr, std::forward<Body>(body), std::forward<Fallback>(fallback));
}

}  // namespace ui::win32
