#include "platform/file_times.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

#include "base/text.h"

namespace platform {

std::optional<LocalTime> fileLastWriteTime(const std::u16string& path) {
  struct stat info {};
  if (stat(base::toUtf8(path).c_str(), &info) != 0) return std::nullopt;
  std::tm tm{};
  if (localtime_r(&info.st_mtime, &tm) == nullptr) return std::nullopt;
  return LocalTime{base::makeDate(tm.tm_year + 1900, static_cast<unsigned>(tm.tm_mon + 1),
                                  static_cast<unsigned>(tm.tm_mday)),
                   tm.tm_hour, tm.tm_min, tm.tm_sec};
}

bool setFileLastWriteTime(const std::u16string& path, const LocalTime& time) {
  std::tm tm{};
  tm.tm_year = base::yearOf(time.date) - 1900;
  tm.tm_mon = base::monthOf(time.date) - 1;
  tm.tm_mday = base::dayOf(time.date);
  tm.tm_hour = time.hour;
  tm.tm_min = time.minute;
  tm.tm_sec = time.second;
  tm.tm_isdst = -1;  // as the local rules have it on that day
  const std::time_t utc = std::mktime(&tm);
  if (utc == static_cast<std::time_t>(-1)) return false;
  // Opened for writing without being created, as the stamp needs an
  // existing file that the program may write.
  const int file = open(base::toUtf8(path).c_str(), O_WRONLY | O_CLOEXEC);
  if (file < 0) return false;
  const timespec times[2] = {{0, UTIME_OMIT}, {utc, 0}};
  const bool set = futimens(file, times) == 0;
  close(file);
  return set;
}

}  // namespace platform
