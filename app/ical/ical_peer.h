// ical.js, the iCalendar library of a large mail and calendar client, as the
// peer that reads what dayleaf writes and writes what dayleaf reads. CTest
// installs it with npm into the build tree before these tests run.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace app::ical::testing {

inline std::string quoted(const std::filesystem::path& path) {
  return "'" + path.string() + "'";
}

// Runs a script of peer/ with node and returns what it printed; fails the
// test when node ends with an error.
inline std::string runPeerScript(const std::string& script, const std::string& arguments) {
  const std::string command = "node " +
                              quoted(std::filesystem::path(DAYLEAF_ICAL_PEER_SCRIPTS) / script) +
                              " " + quoted(DAYLEAF_ICAL_JS) + " " + arguments;
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  if (!pipe) return out;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  const int status = pclose(pipe);
  EXPECT_EQ(status, 0) << command;
  return out;
}

}  // namespace app::ical::testing
