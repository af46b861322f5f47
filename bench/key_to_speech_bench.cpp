// From a key press in the main window to the moment its text reaches the
// speech route, on a program folder at full size: 10,000 daily notes and
// more (the notice lists' notes), every notice list full and the
// anniversary list full, notices and anniversaries on. The keys: a date move
// in the calendar, the focus moving to the daily pane and back, and the
// next and previous search hit.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/application.h"
#include "app/main/main_form.h"
#include "app/core/note_files.h"
#include "app/main/search_results_form.h"
#include "app/reminders/anniversary_menu.h"
#include "app/reminders/anniversary_record.h"
#include "app/reminders/anniversary_table.h"
#include "app/reminders/notice_menu.h"
#include "app/reminders/notice_tables.h"
#include "base/files.h"
#include "base/text.h"
#include "full_notice_lists.h"
#include "ui/headless/headless_host.h"

namespace {

using Clock = std::chrono::steady_clock;
using base::makeDate;

// The route: notes when the first text of a key arrives.
class ArrivalEngine final : public platform::SpeechEngine {
 public:
  void cancel() override {}
  void go(const std::u16string&) override {
    // Later pieces of the same key press leave the time alone; measure() clears it before the next
    // action.
    if (!arrived) arrived = Clock::now();
  }
  void busyWait() override {}
  bool busy() override { return false; }
  std::optional<Clock::time_point> arrived;
};

// One program shared by the benchmarks below. The constructor writes the files first, then builds
// speech, application and window, connects anniversaries and notices, and only then runs the
// window.
struct FullProgram {
  FullProgram() {
    folder = std::filesystem::temp_directory_path() / "dayleaf_bench_keys";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "yorozu");
    const std::u16string appFolder = base::fromPath(folder) + base::kPathSeparator;
    const std::u16string holder = appFolder + u"yorozu" + base::kPathSeparator;
    // These notes end on 2022-05-18. The days around the fixed clock's 2026-03-10 are covered by
    // writeFullNoticeLists, whose daily notices start at 2025-01-01, each with a note file.
    base::Date d = makeDate(1995, 1, 1);
    for (int i = 0; i < 10000; ++i, d = base::addDays(d, 1)) {
      (void)base::writeText(holder + app::core::noteFileName(app::core::Pane::Daily, d),
                            u"会議 10時\r\n資料を持参\r\n");
    }
    bench::writeFullNoticeLists(appFolder, holder);
    std::vector<std::u16string> anniversaries;
    for (size_t i = 0; i < app::reminders::AnniversaryTable::kCapacity; ++i) {
      // Every third day from 1960-01-01, with slashes put in by hand: i = 20 is 60 days on,
      // 19600301, which becomes 1960/03/01.
      const std::u16string born =
          base::formatCompact(base::addDays(makeDate(1960, 1, 1), static_cast<int>(i * 3)));
      anniversaries.push_back(app::reminders::anniversaryLine(
          {u"田中" + base::toText(static_cast<int>(i)), u"さん",
           born.substr(0, 4) + u"/" + born.substr(4, 2) + u"/" + born.substr(6, 2),
           u"歳のお誕生日です"}));
    }
    (void)base::writeLines(holder + u"birthday.dat", anniversaries);
    std::string options(32, '\0');
    options[2 * 6] = 1;  // notices on
    (void)base::replaceFile(appFolder + u"option.dat", options);

    auto arrival = std::make_unique<ArrivalEngine>();
    // Taken before the move: speech owns the engine from the next statement on, so this pointer is
    // valid only as long as speech is.
    engine = arrival.get();
    speech = std::make_unique<app::core::Speech>(
        std::move(arrival), [] { return std::unique_ptr<platform::SpeechUserLibrary>(); });
    application = std::make_unique<app::core::Application>(appFolder, clock, *speech);
    form = std::make_unique<app::main::MainForm>(host, *application, features);
    anniversaryTable =
        std::make_unique<app::reminders::AnniversaryTable>(application->defaultHolderFolder());
    notices = std::make_unique<app::reminders::NoticeTables>(application->appFolder);
    app::reminders::connectAnniversaries(form->seam(features), *application, *anniversaryTable);
    app::reminders::connectNotices(form->seam(features), *application, *notices);
    host.runMain(*form);
  }
  ~FullProgram() {
    // The tables are declared after the form and would be destroyed before it. Resetting the form
    // here ends it while the tables connected to it still exist.
    form.reset();
    std::filesystem::remove_all(folder);
  }

  // Times from each action to the first text it speaks (to its end when it
  // speaks none).
  template <typename Action>
  void measure(benchmark::State& state, Action act) {
    for (auto _ : state) {
      engine->arrived.reset();
      const Clock::time_point start = Clock::now();
      act();
      // If the text arrives after 40 microseconds and the action returns after 90, the iteration
      // counts 40: work done after the first text is left out.
      const Clock::time_point arrived = engine->arrived.value_or(Clock::now());
      state.SetIterationTime(std::chrono::duration<double>(arrived - start).count());
    }
  }

  std::filesystem::path folder;
  platform::FixedClock clock{{makeDate(2026, 3, 10), 9, 0, 0}};
  ArrivalEngine* engine = nullptr;
  std::unique_ptr<app::core::Speech> speech;
  ui::headless::HeadlessHost host;
  std::unique_ptr<app::core::Application> application;
  app::main::MainFeatures features;
  std::unique_ptr<app::main::MainForm> form;
  std::unique_ptr<app::reminders::AnniversaryTable> anniversaryTable;
  std::unique_ptr<app::reminders::NoticeTables> notices;
};

FullProgram& program() {
  // Built on the first call, which each benchmark makes before its timed loop. Focus and date
  // carry over between benchmarks, so each begins by focusing the calendar.
  static FullProgram p;
  return p;
}

void BM_KeyToSpeech_CalendarMove(benchmark::State& state) {
  FullProgram& p = program();
  p.form->calendar.focus();
  bool right = true;
  // Right and left take turns, so a long run swings back and forth instead of wandering off the
  // dates that have notes.
  p.measure(state, [&] {
    p.host.press(right ? ui::key::kRight : ui::key::kLeft);
    right = !right;
  });
}
// UseManualTime makes the library report the times measure() sets; without it the whole action
// would be timed.
BENCHMARK(BM_KeyToSpeech_CalendarMove)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_KeyToSpeech_PaneFocus(benchmark::State& state) {
  FullProgram& p = program();
  p.form->calendar.focus();
  bool forward = true;
  p.measure(state, [&] {
    p.host.press(forward ? ui::plain(ui::key::kTab) : ui::shift(ui::key::kTab));
    forward = !forward;
  });
}
BENCHMARK(BM_KeyToSpeech_PaneFocus)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_KeyToSpeech_SearchHit(benchmark::State& state) {
  FullProgram& p = program();
  p.form->calendar.focus();
  // The typed word and the script for the results window must be queued before F3, because that
  // press runs through both. The word is in every note written above, so there are hits to step
  // through. The search itself happens before measure() and is not timed.
  p.host.inputs.push_back(u"資料");
  p.host.modalScripts.push_back([](ui::Form& results) {
    static_cast<app::main::SearchResultsForm&>(results).decideButton.click();
  });
  p.host.press(ui::key::function(3));
  bool next = true;
  p.measure(state, [&] {
    // False means the step was not offered; the run is then reported as an error, not as the speed
    // of a key that did nothing.
    if (!p.host.clickMenu(next ? u"searchNext" : u"searchPrevious")) {
      state.SkipWithError("the search step is not on the menu");
    }
    next = !next;
  });
}
BENCHMARK(BM_KeyToSpeech_SearchHit)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
