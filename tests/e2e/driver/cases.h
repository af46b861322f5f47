// The end-to-end cases, each run by name as its own test:
//   e2e_driver <case>     runs one case (exit code 0 when it passed)
//   e2e_driver --list     prints the names
// A case gets a fresh copy of the installed program and an empty speech log.
#pragma once

#include <filesystem>
#include <span>

namespace e2e {

struct Case {
  const char* name;
  void (*run)(const std::filesystem::path& programFolder);
};

std::span<const Case> startupCases();
std::span<const Case> deskToolCases();
std::span<const Case> scheduleBookCases();
std::span<const Case> holderCases();
std::span<const Case> reminderCases();
std::span<const Case> noticeCases();
std::span<const Case> loreCases();
std::span<const Case> timeSyncCases();
std::span<const Case> setupToolCases();
std::span<const Case> installerCases();
std::span<const Case> mailCases();
std::span<const Case> searchCases();
std::span<const Case> editMenuCases();
std::span<const Case> accountBookCases();
// The battery window, the scripts and the backup.
std::span<const Case> backupCases();
std::span<const Case> timedStartCases();
std::span<const Case> speechRouteCases();
// The book to and from iCalendar files.
std::span<const Case> icalCases();

}  // namespace e2e
