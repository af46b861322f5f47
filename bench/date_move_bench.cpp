// A date move of the main window and the search for the next date with a
// note, in a holder folder of 10,000 daily notes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "app/core/application.h"
#include "app/main/main_form.h"
#include "app/core/note_files.h"
#include "base/files.h"
#include "quiet_speech.h"
#include "ui/headless/headless_host.h"

namespace {

struct Book {
  explicit Book(bool withRecurringNotes) {
    folder = std::filesystem::temp_directory_path() /
             (withRecurringNotes ? "dayleaf_bench_full" : "dayleaf_bench_daily");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "yorozu");
    const std::u16string holder = base::fromPath(folder / "yorozu") + base::kPathSeparator;
    // 10,000 daily notes from 1990 on, none after 2020.
    base::Date d = base::makeDate(1990, 1, 1);
    for (int i = 0; i < 10000; ++i, d = base::addDays(d, 1)) {
      (void)base::writeText(holder + app::core::noteFileName(app::core::Pane::Daily, d),
                            u"会議 10時\r\n資料を持参\r\n");
    }
    const base::Date full = base::makeDate(2001, 7, 31);
    for (app::core::Pane pane : app::core::kPanes) {
      if (withRecurringNotes && pane != app::core::Pane::Daily) {
        (void)base::writeText(holder + app::core::noteFileName(pane, full), u"毎回の予定\r\n");
      }
    }
    // Written well before, as a holder folder is at a search: its names are
    // then kept between searches.
    std::filesystem::last_write_time(
        folder / "yorozu", std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    application = std::make_unique<app::core::Application>(base::fromPath(folder), clock, speech);
    form = std::make_unique<app::main::MainForm>(host, *application, features);
    host.runMain(*form);
  }
  ~Book() {
    form.reset();
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
  platform::FixedClock clock{{base::makeDate(2025, 6, 1), 9, 0, 0}};
  app::core::Speech speech = bench::quietSpeech();
  ui::headless::HeadlessHost host;
  std::unique_ptr<app::core::Application> application;
  app::main::MainFeatures features;
  std::unique_ptr<app::main::MainForm> form;
};

// Daily notes plus a yearly, monthly, weekly and nth-weekday note of 2001-07-31.
Book& fullBook() {
  static Book b(true);
  return b;
}

// Daily notes only, none within a year of 2025-06-01.
Book& dailyBook() {
  static Book b(false);
  return b;
}

void BM_DateMoveWithAllFiveNotes(benchmark::State& state) {
  Book& b = fullBook();
  const base::Date full = base::makeDate(2001, 7, 31);
  const base::Date other = base::makeDate(2001, 8, 1);
  bool flip = false;
  for (auto _ : state) {
    b.form->moveTo(flip ? other : full);
    flip = !flip;
  }
}
BENCHMARK(BM_DateMoveWithAllFiveNotes)->Unit(benchmark::kMicrosecond);

void BM_SearchNextNoteOver366EmptyDays(benchmark::State& state) {
  Book& b = dailyBook();
  b.form->moveTo(base::makeDate(2025, 6, 1));
  b.form->calendar.focus();
  // Nothing is found, so the calendar stays on the date it started from.
  for (auto _ : state) b.host.press(ui::ctrl(ui::key::kRight));
}
BENCHMARK(BM_SearchNextNoteOver366EmptyDays)->Unit(benchmark::kMicrosecond);

}  // namespace
