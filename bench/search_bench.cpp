// The search over 10,000 note files, beside `grep -rlF` over the same folder
// in the same run: our search is to be no slower than grep.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/core/search_hits.h"
#include "base/dates.h"
#include "base/files.h"
#include "base/text.h"

namespace {

namespace fs = std::filesystem;

// 10,000 daily notes of a few lines each; every hundredth holds the word.
const fs::path& noteFolder() {
  static const fs::path folder = [] {
    const fs::path f = fs::temp_directory_path() / "dayleaf_search_bench";
    fs::remove_all(f);
    fs::create_directories(f);
    for (int i = 0; i < 10000; ++i) {
      const std::u16string name =
          base::formatCompact(base::addDays(base::makeDate(1990, 1, 1), i)) + u".txt";
      std::u16string text = u"朝 九時 打ち合わせ\r\n昼 食事\r\n夕方 買い物 牛乳 卵\r\n";
      if (i % 100 == 0) text += u"歯医者 予約\r\n";
      if (!base::replaceFile(base::fromPath(f / base::toPath(name)), base::encodeText(text))) {
        std::abort();
      }
    }
    return f;
  }();
  return folder;
}

void BM_SearchNotes(benchmark::State& state) {
  const std::u16string folder = base::fromPath(noteFolder()) + base::kPathSeparator;
  for (auto _ : state) {
    const auto outcome = app::core::searchNotes(folder, u"歯医者");
    if (!outcome.anyFound) state.SkipWithError("nothing found");
    benchmark::DoNotOptimize(outcome);
  }
}
BENCHMARK(BM_SearchNotes)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GrepRecursiveFixed(benchmark::State& state) {
  // The word in the files' own code page, as grep sees the bytes.
  const std::string word = base::encodeText(u"歯医者");
  const std::string command =
      "grep -rlF '" + word + "' '" + noteFolder().string() + "' > /dev/null";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("grep failed");
  }
}
BENCHMARK(BM_GrepRecursiveFixed)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
