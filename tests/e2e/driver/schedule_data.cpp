/*
 * Turns dates into the calendar's wording and into note names, and writes the notes and
 * option.dat. Both writers open the file in binary, which keeps CR LF and zero bytes as given, and
 * flush before testing the stream, so that a write failing late is noticed too.
 */
#include "schedule_data.h"

#include <windows.h>

#include <fstream>

#include "check.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using std::chrono::year_month_day;

std::wstring twoDigits(unsigned n) {
  return (n < 10 ? L"0" : L"") + std::to_wstring(n);
}

}  // namespace

std::string dateReading(const year_month_day& d) {
  return std::to_string(static_cast<int>(d.year())) + "年 " +
         std::to_string(static_cast<unsigned>(d.month())) + "月 " +
         std::to_string(static_cast<unsigned>(d.day())) + "日 ";
}

std::wstring yearlyNoteName(const year_month_day& d) {
  return twoDigits(static_cast<unsigned>(d.month())) + twoDigits(static_cast<unsigned>(d.day())) +
         L".txt";
}

void writeNote(const fs::path& programFolder, const std::wstring& name, const std::string& bytes) {
  fs::create_directories(programFolder / L"yorozu");
  std::ofstream note(programFolder / L"yorozu" / name, std::ios::binary);
  note << bytes;
  require(static_cast<bool>(note.flush()), "a note is written");
}

void writeOptions(const fs::path& programFolder, std::initializer_list<int> flagsOn) {
  std::string records(32, '\0');
  // Flags count from 1 and take two bytes, low byte first: flag 6 sets byte 10 and leaves byte 11
  // zero. Flags 1 to 16 fit the 32 bytes.
  for (int flag : flagsOn) records[static_cast<size_t>(2 * (flag - 1))] = '\1';
  std::ofstream file(programFolder / L"option.dat", std::ios::binary);
  file << records;
  require(static_cast<bool>(file.flush()), "option.dat is written");
}

}  // namespace e2e
