/*
 * Sets up the program's shared state from one folder and builds file paths from it. Every folder
 * is stored with its trailing separator, so the path methods simply append a name. Choosing a
 * holder changes holderFolder, and holderFile() and phraseFolder() follow it.
 */
#include "app/core/application.h"

#include <filesystem>
#include <system_error>

#include "base/files.h"
#include "platform/environment.h"
#include "platform/shell.h"

namespace app::core {

std::u16string withTrailingSeparator(std::u16string folder) {
  if (folder.empty() || (folder.back() != u'\\' && folder.back() != u'/')) {
    folder += base::kPathSeparator;
  }
  return folder;
}

// Members are initialized in the order of their declaration, and the later ones read appFolder, so
// it must stay declared before them.
Application::Application(std::u16string folder, platform::Clock& c, Speech& s)
    : appFolder(withTrailingSeparator(std::move(folder))),
      holderFolder(defaultHolderFolder()),
      scriptFolder(appFolder + u"script" + base::kPathSeparator),
      holders(appFolder, scriptFolder),
      clock(c),
      speech(s) {
  startDate = clock.today();
  // Captures a copy of the folder, not this. Notepad is tried only when the associated program did
  // not start.
  openInEditor = [folder = appFolder](const std::u16string& path) {
    return platform::openWithAssociatedProgram(path, folder) ||
           platform::startMinimized(u"notepad", path);
  };
}

void Application::selectHolder(size_t index) {
  // An index past the end falls back to entry 0, the default holder.
  currentHolder_ = index < holders.size() ? index : 0;
  holderFolder = holders[currentHolder_].folder;
}

std::u16string Application::defaultHolderFolder() const {
  return appFolder + u"yorozu" + base::kPathSeparator;
}

std::u16string Application::appFile(std::u16string_view name) const {
  return appFolder + std::u16string(name);
}

std::u16string Application::holderFile(std::u16string_view name) const {
  return holderFolder + std::u16string(name);
}

std::u16string Application::phraseFolder() const {
  return holderFile(u"teikei") + base::kPathSeparator;
}

std::u16string temporaryFolder() {
  for (const char* name : {"TMP", "TEMP"}) {
    // A variable that is set but empty counts as missing, so the next name is tried.
    if (auto folder = platform::environmentVariable(name); folder && !folder->empty()) {
      return withTrailingSeparator(*folder);
    }
  }
  // With an error code the call reports failure without throwing.
  std::error_code ec;
  return withTrailingSeparator(base::fromPath(std::filesystem::temp_directory_path(ec)));
}

std::u16string findAppFolder() {
  if (auto home = platform::environmentVariable("DAYLEAF_HOME"); home && !home->empty()) {
    return withTrailingSeparator(*home);
  }
  return withTrailingSeparator(platform::programFileFolder());
}

}  // namespace app::core
