// The account book at its capacity, 32,000 records a side: opening the
// window, saving an entry, the plain total, the category totals, the monthly
// balance, a search through every record and an import of a side's worth of
// lines; and, for scale, the plain total of the same expense file
// read by us and by awk in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/accounts/account_book.h"
#include "app/accounts/account_book_form.h"
#include "app/accounts/account_totals.h"
#include "app/accounts/record_import.h"
#include "app/accounts/record_line.h"
#include "app/accounts/record_search.h"
#include "base/files.h"
#include "base/text.h"
#include "quiet_speech.h"
#include "ui/headless/headless_host.h"

namespace {

using namespace app::accounts;

constexpr int kRecords = 32000;
const base::Date kToday = base::makeDate(2024, 12, 31);

// 32,000 records a side over the twelve months of 2024, in twenty categories.
std::u16string sideText(const std::u16string& itemWord) {
  static const char16_t* const kCategories[] = {
      u"食費", u"交通", u"日用品", u"光熱費", u"通信", u"医療", u"衣服", u"教育", u"娯楽", u"交際",
      u"住居", u"保険", u"税金",   u"雑費",   u"書籍", u"外食", u"趣味", u"旅行", u"美容", u"贈答"};
  RecordTable records;
  for (int i = 0; i < kRecords; ++i) {
    const base::Date d = base::addDays(base::makeDate(2024, 1, 1), i % 366);
    records.push_back({itemWord + base::toText(i % 97), kCategories[i % 20], base::formatSlashed(d),
                       100 + (i * 37) % 9000});
  }
  return recordsText(records);
}

struct Book {
  Book() {
    folder = std::filesystem::temp_directory_path() / "dayleaf_bench_accounts";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "yorozu" / "kakeibo");
    const std::filesystem::path kakeibo = folder / "yorozu" / "kakeibo";
    (void)base::writeText(base::fromPath(kakeibo / "2024out.dat"), sideText(u"買物"));
    (void)base::writeText(base::fromPath(kakeibo / "2024in.dat"), sideText(u"収入"));
    (void)base::writeText(base::fromPath(folder / "default_week.dat"), u"1\r\n");
    application = std::make_unique<app::core::Application>(base::fromPath(folder), clock, speech);
    book = std::make_unique<AccountBook>(application->appFolder, application->holderFolder);
    book->open(kToday);
  }
  ~Book() { std::filesystem::remove_all(folder); }
  std::filesystem::path expenseFile() const {
    return folder / "yorozu" / "kakeibo" / "2024out.dat";
  }

  std::filesystem::path folder;
  platform::FixedClock clock{{kToday, 9, 0, 0}};
  app::core::Speech speech = bench::quietSpeech();
  std::unique_ptr<app::core::Application> application;
  std::unique_ptr<AccountBook> book;
};

Book& book() {
  static Book b;
  return b;
}

// F7 to the first record: both year files read, the lists and the window built.
void BM_OpenAccountBook(benchmark::State& state) {
  Book& b = book();
  ui::headless::HeadlessHost host;
  for (auto _ : state) {
    AccountBookForm form(host, *b.application, kToday);
    form.showModal();  // no script: opens, shows record 1, closes
    benchmark::DoNotOptimize(form.records().size());
  }
}
BENCHMARK(BM_OpenAccountBook)->Unit(benchmark::kMillisecond);

// Saving an entry rewrites the whole side and its backup.
void BM_RewriteSide(benchmark::State& state) {
  AccountBook& b = *book().book;
  for (auto _ : state) benchmark::DoNotOptimize(b.rewriteSide(AccountSide::Expense));
}
BENCHMARK(BM_RewriteSide)->Unit(benchmark::kMillisecond);

void BM_TotalAmount(benchmark::State& state) {
  const RecordTable& records = book().book->records(AccountSide::Expense);
  for (auto _ : state) benchmark::DoNotOptimize(totalReport(records));
}
BENCHMARK(BM_TotalAmount)->Unit(benchmark::kMillisecond);

void BM_CategoryTotals(benchmark::State& state) {
  const RecordTable& records = book().book->records(AccountSide::Expense);
  for (auto _ : state) benchmark::DoNotOptimize(categoryReport(records));
}
BENCHMARK(BM_CategoryTotals)->Unit(benchmark::kMillisecond);

void BM_MonthlyBalance(benchmark::State& state) {
  AccountBook& b = *book().book;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        monthlyBalanceReport(b.records(AccountSide::Expense), b.records(AccountSide::Income)));
  }
}
BENCHMARK(BM_MonthlyBalance)->Unit(benchmark::kMillisecond);

// A search that finds nothing looks at every record: the slowest Ctrl+Down.
void BM_SearchAllFieldsWithoutMatch(benchmark::State& state) {
  const RecordTable& records = book().book->records(AccountSide::Expense);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        findRecord(records, 0, SearchDirection::Forward, u"該当なし", std::nullopt));
  }
}
BENCHMARK(BM_SearchAllFieldsWithoutMatch)->Unit(benchmark::kMillisecond);

// A side's worth of lines from a file: checked, dated, made records and the
// block appended to the data file.
void BM_ImportFileLines(benchmark::State& state) {
  const std::u16string text = sideText(u"取込");
  for (auto _ : state) benchmark::DoNotOptimize(importFileText(text, kMaxRecords));
}
BENCHMARK(BM_ImportFileLines)->Unit(benchmark::kMillisecond);

// The plain total from the file, as awk computes it below.
void BM_TotalAmountFromFile(benchmark::State& state) {
  const std::u16string path = base::fromPath(book().expenseFile());
  for (auto _ : state) benchmark::DoNotOptimize(totalReport(readRecordFile(path)));
}
BENCHMARK(BM_TotalAmountFromFile)->Unit(benchmark::kMillisecond);

// awk -F, '{s+=$4} END {print s}' on the same file, process start included.
void BM_AwkTotalFromFile(benchmark::State& state) {
  const std::string command =
      "awk -F, '{s+=$4} END {print s}' '" + book().expenseFile().string() + "'";
  for (auto _ : state) {
    FILE* awk = popen(command.c_str(), "r");
    char line[64] = {};
    if (awk == nullptr || std::fgets(line, sizeof line, awk) == nullptr) {
      state.SkipWithError("awk did not run");
    }
    if (awk != nullptr) pclose(awk);
    benchmark::DoNotOptimize(line);
  }
}
BENCHMARK(BM_AwkTotalFromFile)->Unit(benchmark::kMillisecond);

}  // namespace
