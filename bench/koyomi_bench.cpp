// koyomi1 through its exports: one set call (the solar term and all eight sun
// and moon events of a day), the moon age at an hour, and a year of set calls.
#include <benchmark/benchmark.h>

#include "koyomi/koyomi1/koyomi1.h"

namespace {

void BM_SetsetOneDay(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(setset(35.66, 139.74, 0.0, 2024, 1, 1));
  }
}
BENCHMARK(BM_SetsetOneDay)->Unit(benchmark::kMicrosecond);

void BM_SetsetEveryDayOfAYear(benchmark::State& state) {
  static constexpr int kDaysInMonth[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (auto _ : state) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= kDaysInMonth[month - 1]; ++day) {
        benchmark::DoNotOptimize(setset(35.66, 139.74, 0.0, 2024, month, day));
      }
    }
  }
}
BENCHMARK(BM_SetsetEveryDayOfAYear)->Unit(benchmark::kMillisecond);

void BM_Geturei(benchmark::State& state) {
  setset(35.66, 139.74, 0.0, 2024, 1, 1);
  for (auto _ : state) benchmark::DoNotOptimize(geturei(12));
}
BENCHMARK(BM_Geturei)->Unit(benchmark::kMicrosecond);

}  // namespace
