// Old-calendar dates: one call of the export, a whole year of calls, and the
// same from a calendar that has cached nothing yet.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "roku/getroku.h"
#include "roku/lunisolar_calendar.h"

namespace {

using namespace std::chrono;

// One field for each day of the year, first to last: 366 for 2024. A field is ten characters of
// date and two spaces, 12 in all, so it fits the 16-byte buffer with its terminator.
std::vector<std::string> dateFieldsOf(int y) {
  std::vector<std::string> fields;
  // Counting in sys_days lets the step of one day cross month ends; year_month_day has no such
  // step.
  for (sys_days d = sys_days{year{y} / 1 / 1}; d <= sys_days{year{y} / 12 / 31}; d += days{1}) {
    const year_month_day ymd{d};
    char field[16];
    std::snprintf(field, sizeof field, "%04d/%02u/%02u  ", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    fields.emplace_back(field);
  }
  return fields;
}

void BM_GetrokuOneDate(benchmark::State& state) {
  char date[] = "2024/06/15  ";
  char result[13];
  for (auto _ : state) {
    Getroku(date, result);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_GetrokuOneDate);

void BM_GetrokuYear(benchmark::State& state) {
  // Made before the loop, so that formatting the dates is not timed.
  auto fields = dateFieldsOf(2024);
  char result[13];
  for (auto _ : state) {
    for (auto& field : fields) Getroku(field.data(), result);
    benchmark::DoNotOptimize(result);
  }
  // Counts every date as an item, so the rate reported is per date and can be set beside the
  // single call.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(fields.size()));
}
BENCHMARK(BM_GetrokuYear)->Unit(benchmark::kMicrosecond);

void BM_OneDateFromScratch(benchmark::State& state) {
  for (auto _ : state) {
    roku::LunisolarCalendar calendar;
    benchmark::DoNotOptimize(calendar.oldDateOf(2024y / 6 / 15));
  }
}
BENCHMARK(BM_OneDateFromScratch)->Unit(benchmark::kMicrosecond);

void BM_YearFromScratch(benchmark::State& state) {
  for (auto _ : state) {
    // A new calendar for each pass over the year: later days can use only what earlier days of the
    // same pass left in it.
    roku::LunisolarCalendar calendar;
    for (sys_days d = sys_days{2024y / 1 / 1}; d <= sys_days{2024y / 12 / 31}; d += days{1}) {
      benchmark::DoNotOptimize(calendar.oldDateOf(year_month_day{d}));
    }
  }
}
BENCHMARK(BM_YearFromScratch)->Unit(benchmark::kMicrosecond);

}  // namespace
