/*
 * Checks how a power-supply folder tree is turned into a PowerStatus. Each case names its supplies
 * and their attribute files; the test writes them into a temporary folder, reads that folder and
 * compares the whole result. The folder is shared by the cases, so it is rebuilt for each one.
 */
#include "platform/power_status.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "base/files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

using Attributes = std::map<std::string, std::string>;

struct PowerCase {
  const char* name;
  std::map<std::string, Attributes> supplies;  // folder name -> attribute files
  PowerStatus expected;
};

bool operator==(const PowerStatus& a, const PowerStatus& b) {
  return a.acLine == b.acLine && a.fullLifetimeSeconds == b.fullLifetimeSeconds &&
         a.chargePercent == b.chargePercent &&
         a.remainingLifetimeSeconds == b.remainingLifetimeSeconds &&
         a.batteryState == b.batteryState;
}

// Spells out all five fields, so a failed comparison shows which value differs.
std::string describe(const PowerStatus& s) {
  return "ac " + std::to_string(s.acLine) + ", full " + std::to_string(s.fullLifetimeSeconds) +
         ", charge " + std::to_string(s.chargePercent) + ", left " +
         std::to_string(s.remainingLifetimeSeconds) + ", state " + std::to_string(s.batteryState);
}

TEST(PowerStatus, ReadFromThePowerSupplyFolders) {
  // The expected values stand in member order: AC line, full lifetime, charge, time left, battery
  // state. Lifetimes are amount divided by rate, in seconds: 5,000,000 full at 2,000,000 is 2.5
  // hours or 9000 s, and the 1,000,000 left is 1800 s. Without a rate both stay -1. A battery that
  // is not present counts as no battery (128), and its capacity is ignored.
  const std::vector<PowerCase> cases = {
      {"nothing to read", {}, {255, -1, 255, -1, 255}},
      {"a desktop on mains", {{"AC", {{"type", "Mains"}, {"online", "1"}}}}, {1, -1, 255, -1, 128}},
      {"charging",
       {{"AC", {{"type", "Mains"}, {"online", "1"}}},
        {"BAT0", {{"type", "Battery"}, {"status", "Charging"}, {"capacity", "85"}}}},
       {1, -1, 85, -1, 8}},
      {"full on mains",
       {{"ADP1", {{"type", "Mains"}, {"online", "1"}}},
        {"BAT0",
         {{"type", "Battery"},
          {"status", "Full"},
          {"capacity", "100"},
          {"capacity_level", "Full"}}}},
       {1, -1, 100, -1, 1}},
      // 30 Wh left of 60 at 20 W: 1.5 hours of 3.
      {"on battery by energy",
       {{"AC", {{"type", "Mains"}, {"online", "0"}}},
        {"BAT0",
         {{"type", "Battery"},
          {"status", "Discharging"},
          {"capacity", "50"},
          {"energy_now", "30000000"},
          {"energy_full", "60000000"},
          {"power_now", "20000000"}}}},
       {0, 10800, 50, 5400, 1}},
      {"on battery by charge, no mains folder",
       {{"BAT1",
         {{"type", "Battery"},
          {"status", "Discharging"},
          {"capacity", "20"},
          {"charge_now", "1000000"},
          {"charge_full", "5000000"},
          {"current_now", "2000000"}}}},
       {0, 9000, 20, 1800, 2}},
      {"critical by level",
       {{"BAT0",
         {{"type", "Battery"},
          {"status", "Discharging"},
          {"capacity", "3"},
          {"capacity_level", "Critical"}}}},
       {0, -1, 3, -1, 4}},
      {"a battery not present",
       {{"AC", {{"type", "Mains"}, {"online", "1"}}},
        {"BAT0", {{"type", "Battery"}, {"present", "0"}, {"capacity", "40"}}}},
       {1, -1, 255, -1, 128}},
      {"damaged values",
       {{"BAT0", {{"type", "Battery"}, {"status", "Unknown"}, {"capacity", "lots"}}}},
       {255, -1, 255, -1, 255}},
  };
  const fs::path root = fs::temp_directory_path() / "dayleaf_power_status_test";
  for (const PowerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing first keeps one case's supplies out of the next. The root is then created even for
    // a case without supplies, so "nothing to read" means an empty folder, not a missing one.
    fs::remove_all(root);
    fs::create_directories(root);
    for (const auto& [supply, attributes] : c.supplies) {
      fs::create_directories(root / supply);
      // The value ends with a newline, as the kernel's own attribute files do, so the reader has
      // to cope with it.
      for (const auto& [name, value] : attributes)
        std::ofstream(root / supply / name) << value << "\n";
    }
    const PowerStatus got = readPowerStatusFrom(base::fromPath(root));
    EXPECT_TRUE(got == c.expected) << describe(got) << " instead of " << describe(c.expected);
  }
  fs::remove_all(root);
}

}  // namespace
}  // namespace platform
