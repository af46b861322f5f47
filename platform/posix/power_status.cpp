/*
 * Builds a power reading from the small attribute files that each supply has in its own subfolder.
 * readPowerStatusFrom scans the supplies first, then sets the mains line and only then reads the
 * chosen battery, because readBattery fills in the line only where no mains supply has done so. A
 * number that is missing or malformed counts as absent, not as zero.
 */
#include "platform/power_status.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include "base/files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The first line of an attribute file, or nothing when it cannot be read.
std::optional<std::string> attribute(const fs::path& supply, const char* name) {
  std::ifstream in(supply / name);
  std::string line;
  if (!in || !std::getline(in, line)) return std::nullopt;
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
  return line;
}

std::optional<long long> number(const fs::path& supply, const char* name) {
  const auto text = attribute(supply, name);
  if (!text || text->empty()) return std::nullopt;
  try {
    size_t used = 0;
    const long long value = std::stoll(*text, &used);
    // The whole text must be the number: "50%" stops after two of its three characters and is
    // refused.
    if (used != text->size()) return std::nullopt;
    return value;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Seconds that `amount` lasts at `rate` (both in the kernel's micro units).
long lifetime(std::optional<long long> amount, std::optional<long long> rate) {
  // A rate of zero would divide by zero, and a negative one gives no meaningful time.
  if (!amount || !rate || *rate <= 0 || *amount < 0) return PowerStatus::kNoLifetime;
  // The amount is in unit-hours, hence 3600: 30,000,000 µWh at 10,000,000 µW lasts 10,800 seconds.
  return static_cast<long>(*amount * 3600 / *rate);
}

void readBattery(const fs::path& battery, PowerStatus& status) {
  const std::string state = attribute(battery, "status").value_or("");
  if (const auto capacity = number(battery, "capacity"); capacity && *capacity >= 0) {
    // A reading above full, such as 103, is held at 100.
    status.chargePercent = static_cast<int>(std::min<long long>(*capacity, 100));
  }
  const std::string level = attribute(battery, "capacity_level").value_or("");
  // Charging outranks the level, so a nearly empty battery on charge still reports 8.
  if (state == "Charging") {
    status.batteryState = 8;
  } else if (level == "Critical") {
    status.batteryState = 4;
  } else if (level == "Low") {
    status.batteryState = 2;
  } else if (level == "Normal" || level == "High" || level == "Full") {
    status.batteryState = 1;
  } else if (status.chargePercent != PowerStatus::kNoReading) {
    // With no level named, the percentage decides: 4 gives state 4, 20 gives 2 and 33 gives 1.
    status.batteryState = status.chargePercent < 5 ? 4 : status.chargePercent < 33 ? 2 : 1;
  }
  if (state == "Discharging") {
    // Energy in µWh with power in µW, or charge in µAh with current in µA.
    auto rate = number(battery, "power_now");
    auto now = number(battery, "energy_now");
    auto full = number(battery, "energy_full");
    if (!rate || !now) {
      // All three are replaced together, as energy divided by current would not be a time.
      rate = number(battery, "current_now");
      now = number(battery, "charge_now");
      full = number(battery, "charge_full");
    }
    status.remainingLifetimeSeconds = lifetime(now, rate);
    status.fullLifetimeSeconds = lifetime(full, rate);
  }
  // Without a mains supply the battery's own state tells the line.
  if (status.acLine == PowerStatus::kNoReading) {
    // Other states, such as "Not charging", leave the line unknown.
    if (state == "Discharging") status.acLine = 0;
    if (state == "Charging" || state == "Full") status.acLine = 1;
  }
}

}  // namespace

PowerStatus readPowerStatusFrom(const std::u16string& supplyFolder) {
  PowerStatus status;
  std::error_code ec;
  std::optional<fs::path> battery;
  bool mainsOnline = false;
  bool mainsSeen = false;
  for (const auto& entry : fs::directory_iterator(base::toPath(supplyFolder), ec)) {
    const fs::path supply = entry.path();
    const std::string type = attribute(supply, "type").value_or("");
    if (type == "Mains" || type == "USB") {
      if (const auto online = number(supply, "online")) {
        mainsSeen = true;
        // One supply online is enough, whatever order the folder lists them in.
        mainsOnline = mainsOnline || *online == 1;
      }
    } else if (type == "Battery" && !battery && number(supply, "present").value_or(1) == 1) {
      // The first battery present wins; one without a "present" attribute counts as present.
      battery = supply;
    }
  }
  if (mainsSeen) status.acLine = mainsOnline ? 1 : 0;
  if (battery) {
    readBattery(*battery, status);
  } else if (mainsSeen) {
    // Set only when a mains supply was read; with no supply at all the state keeps its initial
    // value.
    status.batteryState = 128;
  }
  return status;
}

PowerStatus readPowerStatus() {
  return readPowerStatusFrom(u"/sys/class/power_supply");
}

}  // namespace platform
