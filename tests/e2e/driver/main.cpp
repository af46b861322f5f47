/*
 * Runs one end-to-end case per process, picked by its name on the command line, or prints the
 * names with --list. The case tables of the groups are joined into one list; the chosen case gets
 * a fresh program folder and an empty speech log before it starts. The exit code is 0 for a pass,
 * 1 for a failed case and 2 for wrong usage or an unknown name.
 */
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cases.h"
#include "check.h"
#include "files.h"
#include "speech_log.h"

namespace {

std::vector<e2e::Case> allCases() {
  std::vector<e2e::Case> cases;
  for (auto group :
       {e2e::startupCases(), e2e::scheduleBookCases(), e2e::holderCases(), e2e::reminderCases(),
        e2e::noticeCases(), e2e::deskToolCases(), e2e::timeSyncCases(), e2e::setupToolCases(),
        e2e::installerCases(), e2e::mailCases(), e2e::accountBookCases(), e2e::loreCases(),
        e2e::searchCases(), e2e::editMenuCases(), e2e::timedStartCases(), e2e::backupCases(),
        e2e::speechRouteCases(), e2e::icalCases()}) {
    cases.insert(cases.end(), group.begin(), group.end());
  }
  return cases;
}

// CaseStopped just ends the case early. The verdict comes from the failure count, which also
// covers failed checks that let the case go on.
int run(const e2e::Case& c) {
  try {
    const std::string name = c.name;  // names are plain ASCII
    const auto folder = e2e::freshProgramFolder(std::wstring(name.begin(), name.end()));
    e2e::clearSpeechLog();
    c.run(folder);
  } catch (const e2e::CaseStopped&) {
  }
  const int failures = e2e::failureCount();
  std::printf("%s: %s\n", c.name, failures == 0 ? "passed" : "FAILED");
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // The program must speak through the real speech object and keep its data
  // beside itself, whatever the environment around the tests says.
  SetEnvironmentVariableW(L"DAYLEAF_SPEECH_LOG", nullptr);
  // A null value removes the variable from this process, and the programs it starts inherit that
  // environment by default. It must happen before a case runs.
  SetEnvironmentVariableW(L"DAYLEAF_HOME", nullptr);

  const std::vector<e2e::Case> cases = allCases();
  if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
    for (const e2e::Case& c : cases) std::printf("%s\n", c.name);
    return 0;
  }
  // A name that matches no case falls through to the usage text and exit code 2.
  if (argc == 2) {
    for (const e2e::Case& c : cases) {
      if (std::strcmp(argv[1], c.name) == 0) return run(c);
    }
  }
  std::fprintf(stderr, "usage: e2e_driver <case> | --list\n");
  return 2;
}
