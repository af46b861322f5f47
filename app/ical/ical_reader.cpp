/*
 * Turns the bytes of an iCalendar file into dated occurrences in local time, limited to a range of
 * days. One pass over the unfolded lines collects events and time zones; a second step expands the
 * rules, applies exclusions and replaced instances, converts to local time and sorts. The second
 * step needs the whole file read first, since a zone or a replacing event may stand after the
 * event it concerns. An error in either step ends the reading with a line number and a message,
 * and no occurrences are returned.
 */
#include "app/ical/ical_reader.h"

#include <algorithm>
#include <map>
#include <set>

#include "app/ical/ical_rule.h"
#include "app/ical/ical_text.h"
#include "app/ical/time_zones.h"
#include "base/text.h"

namespace app::ical {

namespace {

// A wall time with the zone it is written in.
struct ZonedTime {
  IcalTime time;
  std::string zone;  // TZID; empty for a floating or UTC time
};

// What one VEVENT says, before any expansion. Once stored in events_ it has a start, because parse
// refuses an event without one; expand relies on that when it dereferences start.
struct EventData {
  size_t line = 0;  // BEGIN:VEVENT
  std::string uid;
  std::string summary, location, description;
  std::optional<ZonedTime> start, end;
  std::optional<long long> duration;
  std::optional<RecurrenceRule> rule;
  // Kept because a rule that is too long is noticed only in expand, when the line itself is no
  // longer at hand.
  size_t ruleLine = 0;
  std::vector<ZonedTime> exdates;
  std::optional<ZonedTime> recurrenceId;
  bool cancelled = false;
};

// Functions return it in an optional, where an empty one means success.
struct Failure {
  size_t line;
  std::u16string what;
};

// Days the rules of one file may look at: a daily rule over about 5000
// years, or all the rules of a large calendar.
constexpr long long kFileDayBudget = 2'000'000;

// Serves one file: events and zones accumulate in the members and are not cleared between calls of
// read().
class Reader {
 public:
  Reader(const base::Date& first, const base::Date& last, int localOffset)
      : first_(first), last_(last), localOffset_(localOffset) {}

  ReadResult read(std::string_view bytes) {
    ReadResult result;
    const auto lines = unfoldedLines(bytes);
    if (auto failure = parse(lines)) {
      result.errorLine = failure->line;
      result.error = failure->what;
      return result;
    }
    // Counts the events as written, so cancelled ones and those outside the range are included.
    result.events = events_.size();
    if (auto failure = expand(result.occurrences)) {
      result.errorLine = failure->line;
      result.error = failure->what;
      result.occurrences.clear();
    }
    return result;
  }

 private:
  // Keeps a stack of open components; a property belongs to the innermost one. Events, observances
  // and zones are filled in while their component is open and stored at its END.
  std::optional<Failure> parse(const std::vector<ContentLine>& lines) {
    if (lines.empty()) return Failure{1, u"BEGIN:VCALENDAR がありません"};
    std::vector<std::string> open;  // components begun and not ended
    std::vector<Observance> observances;
    std::string zoneId;
    Observance observance;
    EventData event;
    bool calendarEnded = false;
    for (const ContentLine& line : lines) {
      const auto fail = [&](std::u16string what) { return Failure{line.lineNumber, what}; };
      Property p;
      if (!parseProperty(line.text, p)) return fail(u"読み取れない行です");
      if (calendarEnded) return fail(u"END:VCALENDAR の後に行があります");
      if (open.empty() && !(p.name == "BEGIN" && p.value == "VCALENDAR")) {
        return fail(u"BEGIN:VCALENDAR がありません");
      }
      // A copy, because END pops the stack and still needs the name afterwards.
      const std::string inside = open.empty() ? "" : open.back();
      if (p.name == "BEGIN") {
        const std::string component = upper(p.value);
        if (component.empty()) return fail(u"BEGIN に名前がありません");
        // Nine components may be open at once; a tenth BEGIN is refused.
        if (open.size() > 8) return fail(u"入れ子が深すぎます");
        if (component == "VEVENT") {
          event = EventData{};
          event.line = line.lineNumber;
        }
        if (component == "STANDARD" || component == "DAYLIGHT") observance = Observance{};
        if (component == "VTIMEZONE") {
          zoneId.clear();
          observances.clear();
        }
        open.push_back(component);
        continue;
      }
      if (p.name == "END") {
        if (upper(p.value) != inside) return fail(u"END が BEGIN と合いません");
        open.pop_back();
        if (inside == "VEVENT") {
          // No single property is at fault here, so the error names the line of BEGIN:VEVENT. The
          // check also ensures that startText, used for a made-up UID, comes from this event.
          if (!event.start) return Failure{event.line, u"予定に DTSTART がありません"};
          // Without a UID an event is known by its start and summary.
          if (event.uid.empty()) event.uid = "dayleaf-" + startText + "-" + event.summary;
          events_.push_back(std::move(event));
        } else if (inside == "STANDARD" || inside == "DAYLIGHT") {
          observances.push_back(observance);
        } else if (inside == "VTIMEZONE") {
          if (zoneId.empty()) return fail(u"VTIMEZONE に TZID がありません");
          zones_.add(zoneId, observances);
        } else if (inside == "VCALENDAR") {
          calendarEnded = true;
        }
        continue;
      }
      std::u16string problem;
      // Set before the call, since eventProperty stores it as the line of an RRULE.
      lineNumber_ = line.lineNumber;
      // Compares the innermost component, so the DESCRIPTION or DURATION of an alarm inside an
      // event does not overwrite the event's own.
      if (inside == "VEVENT") {
        problem = eventProperty(p, event);
      } else if (inside == "VTIMEZONE" && p.name == "TZID") {
        zoneId = p.value;
      } else if (inside == "STANDARD" || inside == "DAYLIGHT") {
        problem = observanceProperty(p, observance,
                                     open.size() >= 2 && open[open.size() - 2] == "VTIMEZONE");
      }
      if (!problem.empty()) return fail(problem);
    }
    // A file cut short is reported at the line after its last one.
    if (!calendarEnded) return Failure{lines.back().lineNumber + 1, u"END:VCALENDAR がありません"};
    return std::nullopt;
  }

  static std::string upper(std::string_view text) {
    std::string s(text);
    for (char& c : s) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return s;
  }

  // A value marked as DATE must have no time part. TZID is dropped for UTC times and plain dates,
  // so a zone is present only where it affects the conversion.
  static std::optional<ZonedTime> zonedTime(const Property& p, std::string_view value) {
    auto time = parseIcalTime(value);
    if (!time) return std::nullopt;
    if (p.param("VALUE") == "DATE" && !time->dateOnly) return std::nullopt;
    return ZonedTime{*time, time->utc || time->dateOnly ? "" : p.param("TZID")};
  }

  // Returns an empty string on success, and also for properties it does not use. A repeated
  // property replaces the earlier value, except EXDATE, whose dates add up.
  std::u16string eventProperty(const Property& p, EventData& e) {
    const auto badValue = [&] { return base::fromUtf8(p.name) + u" の値が読み取れません"; };
    if (p.name == "UID") {
      e.uid = p.value;
    } else if (p.name == "SUMMARY") {
      e.summary = unescapeText(p.value);
    } else if (p.name == "LOCATION") {
      e.location = unescapeText(p.value);
    } else if (p.name == "DESCRIPTION") {
      e.description = unescapeText(p.value);
    } else if (p.name == "STATUS") {
      e.cancelled = p.value == "CANCELLED";
    } else if (p.name == "DTSTART" || p.name == "DTEND" || p.name == "RECURRENCE-ID") {
      auto t = zonedTime(p, p.value);
      if (!t) return badValue();
      if (p.name == "DTSTART") startText = p.value;
      (p.name == "DTSTART" ? e.start : p.name == "DTEND" ? e.end : e.recurrenceId) = *t;
    } else if (p.name == "DURATION") {
      e.duration = parseDuration(p.value);
      if (!e.duration) return badValue();
    } else if (p.name == "RRULE") {
      std::string error;
      e.ruleLine = lineNumber_;
      e.rule = parseRecurrenceRule(p.value, error);
      if (!e.rule) return u"RRULE の " + base::fromUtf8(error) + u" には対応していません";
    } else if (p.name == "EXDATE") {
      size_t start = 0;
      // With "20240710,20240814" the pieces start at 0 and 9, and the next start, 18, passes the
      // size of 17. The comparison includes equality, so a trailing comma yields one more, empty
      // piece to parse instead of being skipped.
      while (start <= p.value.size()) {
        const size_t comma = std::min(p.value.find(',', start), p.value.size());
        auto t = zonedTime(p, std::string_view(p.value).substr(start, comma - start));
        if (!t) return badValue();
        e.exdates.push_back(*t);
        start = comma + 1;
      }
    }
    return {};
  }

  static std::u16string observanceProperty(const Property& p, Observance& o, bool inZone) {
    if (!inZone) return {};
    const auto badValue = [&] { return base::fromUtf8(p.name) + u" の値が読み取れません"; };
    // Reads an offset in minutes: "+0900" gives 540 and "-0330" gives -210. In the longer form the
    // seconds must be digits but are not counted.
    auto offset = [](std::string_view v) -> std::optional<int> {
      if (v.size() != 5 && v.size() != 7) return std::nullopt;
      if (v[0] != '+' && v[0] != '-') return std::nullopt;
      for (char c : v.substr(1)) {
        if (c < '0' || c > '9') return std::nullopt;
      }
      const int minutes =
          ((v[1] - '0') * 10 + (v[2] - '0')) * 60 + (v[3] - '0') * 10 + (v[4] - '0');
      if (minutes > 24 * 60) return std::nullopt;
      return v[0] == '-' ? -minutes : minutes;
    };
    if (p.name == "TZOFFSETFROM" || p.name == "TZOFFSETTO") {
      const auto minutes = offset(p.value);
      if (!minutes) return badValue();
      (p.name == "TZOFFSETFROM" ? o.offsetFrom : o.offsetTo) = *minutes;
    } else if (p.name == "DTSTART") {
      const auto t = parseIcalTime(p.value);
      if (!t) return badValue();
      o.start = t->wall;
    } else if (p.name == "RRULE") {
      std::string error;
      o.rule = parseRecurrenceRule(p.value, error);
      if (!o.rule) return u"RRULE の " + base::fromUtf8(error) + u" には対応していません";
    }
    return {};
  }

  // The local wall time of a time written in a zone.
  WallTime local(const ZonedTime& t) const {
    // A plain date has no time of day to shift, so it stays the same date in any zone.
    if (t.time.dateOnly) return t.time.wall;
    if (t.time.utc) return addMinutes(t.time.wall, localOffset_);
    if (t.zone.empty() || !zones_.knows(t.zone)) return t.time.wall;  // floating
    const int offset = zones_.offsetAt(t.zone, t.time.wall);
    // Takes off the zone's own offset and adds the local one: 12:00 in Berlin in summer, 120
    // minutes ahead of UTC, becomes 19:00 where the local offset is 540.
    return addMinutes(t.time.wall, localOffset_ - offset);
  }

  // A time in the zone of another (an EXDATE or RECURRENCE-ID given in UTC).
  WallTime inZoneOf(const ZonedTime& t, const ZonedTime& like) const {
    // Starts are compared as wall times of the series, so only a UTC value needs converting: 10:00
    // UTC against a Berlin summer series becomes 12:00.
    if (!t.time.utc || like.time.utc || like.time.dateOnly) return t.time.wall;
    if (like.zone.empty() || !zones_.knows(like.zone)) {
      return addMinutes(t.time.wall, localOffset_);
    }
    return addMinutes(t.time.wall, zones_.offsetAt(like.zone, t.time.wall));
  }

  std::optional<Failure> expand(std::vector<Occurrence>& out) const {
    long long dayBudget = kFileDayBudget;
    // Instances moved or changed by an event of their own.
    std::set<std::pair<std::string, WallTime>> replaced;
    // A pass of its own, since a replacing event may come before or after its series. Cancelled
    // ones are included, so cancelling a single instance removes it from the series although the
    // event itself is skipped below.
    for (const auto& e : events_) {
      if (e.recurrenceId) replaced.emplace(e.uid, inZoneOf(*e.recurrenceId, *e.start));
    }
    struct Placed {
      Occurrence occurrence;
      size_t order;
    };
    std::vector<Placed> placed;
    for (size_t i = 0; i < events_.size(); ++i) {
      const EventData& e = events_[i];
      if (e.cancelled) continue;
      const ZonedTime& start = *e.start;
      long long length = 0;  // minutes
      if (e.end) {
        length = minutesBetween(start.time.wall, e.end->time.wall);
        // Start and end may be in different zones: from 12:00 in Berlin to 11:30 in London in
        // summer is 30 minutes, where the bare wall times would give -30.
        if (!start.time.dateOnly) length = minutesBetween(local(start), local(*e.end));
      } else if (e.duration) {
        length = *e.duration;
      } else if (start.time.dateOnly) {
        length = 24 * 60;
      }
      // An end before the start counts as no length, and the upper limit bounds the loop over the
      // days of an all-day event.
      length = std::clamp(length, 0LL, 366LL * 24 * 60);
      std::vector<WallTime> starts{start.time.wall};
      // An event with a RECURRENCE-ID stands for a single instance, so a rule in it is not
      // expanded.
      if (e.rule && !e.recurrenceId) {
        std::optional<WallTime> until;
        if (e.rule->until) until = inZoneOf({*e.rule->until, ""}, start);
        // A last day given as a date includes that whole day, up to minute 1439; otherwise an
        // instance at 09:00 on it would be lost.
        if (until && e.rule->until->dateOnly) until->minute = 24 * 60 - 1;
        // Local dates may lie a day away from the event's own.
        auto expanded = occurrenceStarts(start.time.wall, *e.rule, base::addDays(first_, -2),
                                         base::addDays(last_, 2), until, dayBudget);
        if (!expanded) return Failure{e.ruleLine, u"繰り返しが長すぎるため読み取れません"};
        starts = std::move(*expanded);
      }
      std::set<WallTime> excluded;
      for (const auto& x : e.exdates) {
        const WallTime w = inZoneOf(x, start);
        // An exclusion given as a date has no time, so it takes the start's: 20240710 removes the
        // 09:00 instance of that day.
        excluded.insert(x.time.dateOnly ? WallTime{w.date, start.time.wall.minute} : w);
      }
      for (const WallTime& s : starts) {
        if (excluded.contains(s)) continue;
        // The replacing event itself has a RECURRENCE-ID and must pass, or it would be dropped
        // along with the instance it replaces.
        if (!e.recurrenceId && replaced.contains({e.uid, s})) continue;
        // Keeps the zone, so the offset is looked up for this instance's own date: a weekly 12:00
        // in Berlin is 19:00 in Japan in summer and 20:00 in winter.
        const ZonedTime instance{{s, start.time.dateOnly, start.time.utc}, start.zone};
        const WallTime from = local(instance);
        Occurrence o{base::fromUtf8(e.uid),
                     from.date,
                     start.time.dateOnly,
                     from.minute,
                     0,
                     base::fromUtf8(e.summary),
                     base::fromUtf8(e.location),
                     base::fromUtf8(e.description)};
        if (o.allDay) {
          // Every day the event covers, its last day included.
          const int days = std::max(1, static_cast<int>((length + 24 * 60 - 1) / (24 * 60)));
          // The day count is rounded up and at least one. From 10 May to an end of 12 May is 2880
          // minutes, hence 2 days, the 10th and 11th. The range is tested day by day, so an event
          // begun before the first date still shows on its later days.
          for (int d = 0; d < days; ++d) {
            o.date = base::addDays(from.date, d);
            if (o.date >= first_ && o.date <= last_) placed.push_back({o, i});
          }
          continue;
        }
        // A timed event is placed on the day it starts, even when it runs past midnight; the date
        // of its end is not kept.
        const WallTime to = addMinutes(from, length);
        o.endMinute = to.minute;
        if (o.date >= first_ && o.date <= last_) placed.push_back({o, i});
      }
    }
    // By date; in a day the all-day events first, then by time, then in file order.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
      const Occurrence& x = a.occurrence;
      const Occurrence& y = b.occurrence;
      if (x.date != y.date) return x.date < y.date;
      if (x.allDay != y.allDay) return x.allDay;
      // Both are all-day or both are timed at this point, so testing one is enough.
      if (!x.allDay && x.startMinute != y.startMinute) return x.startMinute < y.startMinute;
      return a.order < b.order;
    });
    for (auto& p : placed) out.push_back(std::move(p.occurrence));
    return std::nullopt;
  }

  // Both days belong to the range.
  base::Date first_, last_;
  // Minutes to add to UTC for local time; one value for all dates of the file.
  int localOffset_;
  TimeZones zones_;
  std::vector<EventData> events_;
  std::string startText;   // DTSTART of the event being read, as written
  size_t lineNumber_ = 0;  // of the property being read
};

}  // namespace

// Builds a new Reader for each call, so nothing carries over from one file to the next.
ReadResult readCalendar(std::string_view bytes, const base::Date& first, const base::Date& last,
                        int localOffsetMinutes) {
  return Reader(first, last, localOffsetMinutes).read(bytes);
}

}  // namespace app::ical
