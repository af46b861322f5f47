// The library's one export, called the way a classic Basic program declares
// it: two ANSI string buffers passed by pointer, stdcall, plain name
//   Declare Sub Getroku Lib "Rokudll2.dll" (ByVal d As String, ByVal r As String)
// `date` holds "yyyy/mm/dd" padded to 12 bytes; `result` has room for
// 12 bytes and a NUL. The field layout is described in roku_field.h.
#include "roku/getroku.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "roku/lunisolar_calendar.h"
#include "roku/roku_field.h"

namespace {

std::mutex calendarLock;
roku::LunisolarCalendar calendar;

}  // namespace

void ROKU_CALL Getroku(char* date, char* result) {
  if (result == nullptr) return;
  std::optional<roku::OldDate> oldDate;
  if (date != nullptr) {
    // Never read past the field or past the terminating NUL.
    const char* end = std::find(date, date + roku::kFieldBytes, '\0');
    if (const auto civil = roku::dateInField({date, static_cast<size_t>(end - date)})) {
      try {
        const std::lock_guard lock(calendarLock);
        oldDate = calendar.oldDateOf(*civil);
      } catch (...) {  // out of memory: the caller sees an empty field
        oldDate.reset();
      }
    }
  }
  const roku::ResultField field = roku::resultField(oldDate);
  std::memcpy(result, field.data(), field.size());
  result[field.size()] = '\0';
}
