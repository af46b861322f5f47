// The notices due on a date with every notice table full (15000 daily, 15000
// yearly, 1000 monthly, 100 weekly and 100 nth-weekday notices, every note
// file present), the reading of the five list files, and a date move of the
// main window that composes its notices box from them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/core/application.h"
#include "app/main/main_form.h"
#include "app/reminders/notice_menu.h"
#include "app/reminders/notice_tables.h"
#include "app/reminders/notice_text.h"
#include "base/files.h"
#include "base/text.h"
#include "full_notice_lists.h"
#include "ui/headless/headless_host.h"

namespace {

using app::reminders::NoteKind;
using app::reminders::NoticeRecord;
using base::makeDate;

class Quiet final : public platform::SpeechEngine {
 public:
  void cancel() override {}
  void go(const std::u16string&) override {}
  void busyWait() override {}
  bool busy() override { return false; }
};

// The dates the benchmarks look at, in turn.
const base::Date kDates[] = {makeDate(2026, 3, 10), makeDate(2026, 3, 11), makeDate(2026, 12, 30),
                             makeDate(2027, 2, 26)};

struct FullNotices {
  FullNotices() {
    folder = std::filesystem::temp_directory_path() / "dayleaf_bench_notices";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "yorozu");
    appFolder = base::fromPath(folder) + base::kPathSeparator;
    holderFolder = appFolder + u"yorozu" + base::kPathSeparator;
    bench::writeFullNoticeLists(appFolder, holderFolder);
    tables.read();
  }
  ~FullNotices() { std::filesystem::remove_all(folder); }

  std::filesystem::path folder;
  std::u16string appFolder;
  std::u16string holderFolder;
  app::reminders::NoticeTables tables{appFolder};
};

FullNotices& fullNotices() {
  static FullNotices n;
  return n;
}

void BM_DueNoticesFullTables(benchmark::State& state) {
  FullNotices& n = fullNotices();
  size_t i = 0, due = 0;
  for (auto _ : state) {
    due = app::reminders::dueNotices(n.tables, kDates[i++ % std::size(kDates)]).size();
    benchmark::DoNotOptimize(due);
  }
  state.counters["due"] = static_cast<double>(due);
}
BENCHMARK(BM_DueNoticesFullTables)->Unit(benchmark::kMillisecond);

// settingdate: the decision and the text, reading every due notice's note.
void BM_NoticesTextFullTables(benchmark::State& state) {
  FullNotices& n = fullNotices();
  size_t i = 0, length = 0;
  for (auto _ : state) {
    const std::u16string text = app::reminders::dueNoticesText(
        n.tables, kDates[i++ % std::size(kDates)], n.holderFolder, true);
    length = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["chars"] = static_cast<double>(length);
}
BENCHMARK(BM_NoticesTextFullTables)->Unit(benchmark::kMillisecond);

// torikomi: the five list files into the tables.
void BM_ReadFullNoticeLists(benchmark::State& state) {
  FullNotices& n = fullNotices();
  for (auto _ : state) {
    n.tables.read();
    benchmark::DoNotOptimize(n.tables.records(NoteKind::Daily).size());
  }
}
BENCHMARK(BM_ReadFullNoticeLists)->Unit(benchmark::kMillisecond);

// A date move of the main window with notices on and the tables full.
void BM_DateMoveWithFullNoticeTables(benchmark::State& state) {
  FullNotices& n = fullNotices();
  platform::FixedClock clock{{makeDate(2026, 3, 10), 9, 0, 0}};
  app::core::Speech speech{std::make_unique<Quiet>(),
                           [] { return std::unique_ptr<platform::SpeechUserLibrary>(); }};
  std::string options(32, '\0');
  options[2 * 6] = 1;  // NoticesEnabled
  (void)base::replaceFile(n.appFolder + u"option.dat", options);
  ui::headless::HeadlessHost host;
  app::core::Application application(n.appFolder, clock, speech);
  app::reminders::NoticeTables tables(application.appFolder);
  app::main::MainFeatures features;
  app::main::MainForm form(host, application, features);
  app::reminders::connectNotices(form.seam(features), application, tables);
  host.runMain(form);
  size_t i = 0;
  for (auto _ : state) form.moveTo(kDates[i++ % std::size(kDates)]);
  state.counters["chars"] = static_cast<double>(form.noticesBox.text().size());
}
BENCHMARK(BM_DateMoveWithFullNoticeTables)->Unit(benchmark::kMillisecond);

}  // namespace
