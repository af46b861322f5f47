#include "platform/folder_copy.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "base/files.h"
#include "base/text.h"
#include "platform/file_times.h"
#include "platform/posix/watched_child.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

bool changedOnOrAfter(const fs::path& file, const base::Date& date) {
  const auto written = fileLastWriteTime(base::fromPath(file));
  return written && written->date >= date;
}

// Copies as xcopy /e /y /f [/d:date] does and lists each copied file as
// "source -> destination". False when anything could not be copied.
bool copyFolder(const FolderCopy& copy, std::u16string& log) {
  const fs::path source = base::toPath(copy.source);
  const fs::path destination = base::toPath(copy.destination);
  std::error_code ec;
  bool whole = true;
  size_t copied = 0;
  fs::create_directory(destination, ec);
  for (auto it = fs::recursive_directory_iterator(source, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    std::error_code each;
    if (std::error_code same; fs::equivalent(it->path(), destination, same)) {
      it.disable_recursion_pending();  // a copy inside its own source
      continue;
    }
    const fs::path target = destination / fs::relative(it->path(), source);
    if (it->is_directory(each)) {
      fs::create_directories(target, each);
    } else if (it->is_regular_file(each)) {
      if (copy.changedSince && !changedOnOrAfter(it->path(), *copy.changedSince)) continue;
      fs::copy_file(it->path(), target, fs::copy_options::overwrite_existing, each);
      log += base::fromPath(it->path()) + u" -> " + base::fromPath(target) + u"\r\n";
      if (each) log += base::fromUtf8(each.message()) + u"\r\n";
      if (!each) ++copied;
    }
    if (each) whole = false;
  }
  if (ec) whole = false;
  log += base::toText(static_cast<int64_t>(copied)) + u" File(s) copied\r\n";
  if (!whole) log += u"コピーできなかったファイルがあります\r\n";
  return whole;
}

// The copy made in a child process, so that it goes on when this program
// ends (a copy back into the program's own folder).
[[noreturn]] void copyAndShow(const FolderCopy& copy, pid_t program) {
  if (!copy.runningMark.empty()) {
    while (getppid() == program) usleep(100'000);  // until this program has ended
  }
  std::u16string log;
  const bool whole = copyFolder(copy, log);
  const bool logged = base::writeText(copy.log, log);
  if (!copy.viewer.empty() && base::fileExists(copy.viewer)) {
    const std::string viewer = base::toUtf8(copy.viewer);
    const std::string logPath = base::toUtf8(copy.log);
    execl(viewer.c_str(), viewer.c_str(), logPath.c_str(), static_cast<char*>(nullptr));
  }
  _exit(whole && logged ? 0 : 1);
}

}  // namespace

std::unique_ptr<RunningProgram> startFolderCopy(const FolderCopy& copy, WindowShow) {
  if (!base::folderExists(copy.source)) return nullptr;
  const pid_t program = getpid();
  const pid_t child = fork();
  if (child < 0) return nullptr;
  if (child == 0) copyAndShow(copy, program);
  return posix::watchedChild(child);
}

}  // namespace platform
