#include "app/ical/time_zones.h"

namespace app::ical {

namespace {

// Days the rules of one zone may look at for one time: ample for a yearly
// rule, which skips ahead to the year asked about.
constexpr long long kZoneDayBudget = 20'000;

}  // namespace

const std::vector<WallTime>& TimeZones::onsetsIn(const Observance& o, int year) const {
  const auto key = std::make_pair(&o, year);
  if (const auto known = onsets_.find(key); known != onsets_.end()) return known->second;
  std::vector<WallTime>& onsets = onsets_[key];
  const base::Date first = base::makeDate(year, 1, 1);
  const base::Date last = base::makeDate(year, 12, 31);
  std::optional<WallTime> until;
  if (o.rule->until) until = o.rule->until->wall;
  long long budget = kZoneDayBudget;
  const auto starts = occurrenceStarts(o.start, *o.rule, first, last, until, budget);
  if (!starts) return onsets;
  for (const WallTime& onset : *starts) {
    if (onset.date >= first && onset.date <= last) onsets.push_back(onset);
  }
  return onsets;
}

std::optional<WallTime> TimeZones::lastOnset(const Observance& o, const WallTime& wall) const {
  if (o.start > wall) return std::nullopt;
  if (!o.rule) return o.start;
  std::optional<WallTime> last = o.start;
  const int year = base::yearOf(wall.date);
  for (int y : {year - 1, year}) {
    for (const WallTime& onset : onsetsIn(o, y)) {
      if (onset <= wall && onset > *last) last = onset;
    }
  }
  return last;
}

void TimeZones::add(const std::string& id, std::vector<Observance> observances) {
  // The cached onsets belong to the observances replaced.
  onsets_.clear();
  zones_[id] = std::move(observances);
}

int TimeZones::offsetAt(const std::string& id, const WallTime& wall) const {
  const auto zone = zones_.find(id);
  if (zone == zones_.end() || zone->second.empty()) return 0;
  // The observance whose last onset is the latest.
  const Observance* current = nullptr;
  WallTime currentOnset{};
  for (const Observance& o : zone->second) {
    const auto onset = lastOnset(o, wall);
    if (onset && (!current || *onset > currentOnset)) {
      current = &o;
      currentOnset = *onset;
    }
  }
  if (current) return current->offsetTo;
  // Before every onset: the offset the earliest one changes from.
  const Observance* earliest = &zone->second.front();
  for (const Observance& o : zone->second) {
    if (o.start < earliest->start) earliest = &o;
  }
  return earliest->offsetFrom;
}

}  // namespace app::ical
