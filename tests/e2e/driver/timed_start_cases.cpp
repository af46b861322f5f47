// The timed start "/p", as the logon start runs dayleaf: after the start hour
// it reads today's schedule once, stamps the day in dayleaf.stm and ends by
// itself; another "/p" start the same day ends at once in silence.
#include <windows.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "cases.h"
#include "check.h"
#include "dayleaf.h"
#include "speech_log.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// yorozu\yyyymmdd.txt of today, in UTF-8 with a byte-order mark.
fs::path todaysNote(const fs::path& folder) {
  SYSTEMTIME now;
  GetLocalTime(&now);
  wchar_t name[16];
  swprintf(name, 16, L"%04u%02u%02u.txt", now.wYear, now.wMonth, now.wDay);
  return folder / L"yorozu" / name;
}

// Any hour is past the start hour "00"; the reading wait is 1 ms.
void prepareTimedStart(const fs::path& folder) {
  writeFile(folder / L"time.dat", "00\r\n");
  writeFile(folder / L"readtime.dat", "1\r\n");
}

bool spoke(const std::string& part) {
  const auto said = spokenTexts();
  return std::ranges::any_of(
      said, [&](const std::string& s) { return s.find(part) != std::string::npos; });
}

void timedStartReadsTodayAndEnds(const fs::path& folder) {
  prepareTimedStart(folder);
  fs::create_directories(folder / L"yorozu");
  writeFile(todaysNote(folder), "\xEF\xBB\xBF歯医者 10時\r\n");

  Process dayleaf = dayleaf::start(folder, L"/p");
  require(dayleaf.waitForExit(), "dayleaf /p ends by itself after reading");
  expect(wasSaid("今日の予定"), "it says 今日の予定");
  expect(spoke("歯医者 10時"), "it reads today's daily note");
  expect(fs::exists(folder / L"dayleaf.stm"), "dayleaf.stm is made");
}

void timedStartEndsAtOnceTheSecondTime(const fs::path& folder) {
  prepareTimedStart(folder);
  writeFile(folder / L"dayleaf.stm", "");  // written now: today's timed start has read

  Process dayleaf = dayleaf::start(folder, L"/p");
  require(dayleaf.waitForExit(), "a second dayleaf /p the same day ends at once");
  expect(spokenTexts().empty(), "it says nothing");
}

constexpr Case kCases[] = {
    {"timed_start_reads_today_and_ends", timedStartReadsTodayAndEnds},
    {"timed_start_ends_at_once_the_second_time", timedStartEndsAtOnceTheSecondTime},
};

}  // namespace

std::span<const Case> timedStartCases() {
  return kCases;
}

}  // namespace e2e
