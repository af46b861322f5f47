// Any bytes as an iCalendar file: the reader either names a line and gives
// nothing, or gives occurrences in date order within the range, each of
// which makes note lines; nothing crashes or hangs. The first byte also
// moves the range.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/ical/ical_reader.h"
#include "app/ical/note_import.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace app::ical;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const base::Date first = base::addDays(base::makeDate(2024, 1, 1), size > 0 ? data[0] * 30 : 0);
  const base::Date last = base::addDays(first, 400);
  const ReadResult read = readCalendar(bytes, first, last, 540);
  if (read.errorLine != 0) {
    if (!read.occurrences.empty() || read.error.empty()) __builtin_trap();
    return 0;
  }
  for (size_t i = 0; i < read.occurrences.size(); ++i) {
    const Occurrence& o = read.occurrences[i];
    if (o.date < first || o.date > last) __builtin_trap();
    if (i > 0 && o.date < read.occurrences[i - 1].date) __builtin_trap();
    const std::u16string lines = occurrenceLines(o);
    if (lines.size() < 2 || !lines.ends_with(u"\r\n")) __builtin_trap();
  }
  return 0;
}
