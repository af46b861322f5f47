// The Japanese lunisolar calendar (旧暦) by its modern rules, in Japan
// Standard Time: a month begins on the date of a new moon; the month holding
// the winter solstice is the 11th; when thirteen months lie between two 11th
// months, the first of them without a principal term (中気, a solar
// longitude that is a multiple of 30°) is the leap month and repeats the
// number of the month before it.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <vector>

namespace roku {

struct OldDate {
  int month = 0;  // 1 ... 12
  int day = 0;    // 1 ... 30
  bool leap = false;
  friend bool operator==(const OldDate&, const OldDate&) = default;
};

inline constexpr std::chrono::year kFirstYear{1900};
inline constexpr std::chrono::year kLastYear{2100};

// Computes old-calendar dates and keeps what each lunisolar year gave, so
// the dates of a whole year cost only the astronomy of about one year.
// Not thread-safe: share one instance only under a lock.
class LunisolarCalendar {
 public:
  // The old-calendar date of a civil date in kFirstYear ... kLastYear;
  // nothing outside that range.
  std::optional<OldDate> oldDateOf(std::chrono::year_month_day date);

 private:
  struct Month {
    std::chrono::sys_days start;
    int number;
    bool leap;
  };
  // The months from the 11th month of one year up to and including the 11th
  // month of the next (whose start ends the year before it).
  struct Year {
    std::vector<Month> months;
  };

  const Year& yearFrom(int solsticeYear);
  static Year computeYear(int solsticeYear);

  std::map<int, Year> years_;
};

}  // namespace roku
