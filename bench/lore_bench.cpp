// The calendar lore window's work for one date move: every field of a date
// through both libraries, bound by file name as the program binds them, for a
// day in a lunisolar year already computed and for a day of a year not yet
// seen; and reading the shipped region list.
#include <benchmark/benchmark.h>

#include "app/lore/lore_fields.h"
#include "base/text.h"

namespace {

app::lore::LoreLibraries& libraries() {
  static app::lore::LoreLibraries loaded{app::lore::Koyomi1Binding(base::fromUtf8(KOYOMI1_FILE)),
                                         app::lore::RokuBinding(base::fromUtf8(ROKU_FILE))};
  return loaded;
}

const app::lore::Region kTokyo{35.6895, 139.6917, 0, u"東京"};

void BM_LoreFieldsOneDate(benchmark::State& state) {
  const base::Date date = base::makeDate(2024, 1, 1);
  benchmark::DoNotOptimize(app::lore::loreFieldsFor(date, &kTokyo, libraries()));
  for (auto _ : state)
    benchmark::DoNotOptimize(app::lore::loreFieldsFor(date, &kTokyo, libraries()));
}
BENCHMARK(BM_LoreFieldsOneDate)->Unit(benchmark::kMicrosecond);

void BM_LoreFieldsNewYearEachTime(benchmark::State& state) {
  int year = 1900;
  for (auto _ : state) {
    // A year the six-day library has not computed before (until 2050 wraps).
    const base::Date date = base::makeDate(year, 6, 15);
    benchmark::DoNotOptimize(app::lore::loreFieldsFor(date, &kTokyo, libraries()));
    year = year == 2050 ? 1900 : year + 1;
  }
}
BENCHMARK(BM_LoreFieldsNewYearEachTime)->Unit(benchmark::kMicrosecond)->Iterations(151);

void BM_ReadShippedRegionList(benchmark::State& state) {
  const std::u16string path = base::fromUtf8(SHIPPED_DATA "/ido.dat");
  for (auto _ : state) benchmark::DoNotOptimize(app::lore::readRegionTable(path));
}
BENCHMARK(BM_ReadShippedRegionList)->Unit(benchmark::kMicrosecond);

}  // namespace
