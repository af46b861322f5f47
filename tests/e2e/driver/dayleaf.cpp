#include "dayleaf.h"

#include "check.h"

namespace e2e::dayleaf {

Process start(const std::filesystem::path& programFolder, std::wstring_view arguments) {
  return Process::start(programFolder / L"dayleaf.exe", arguments, programFolder.parent_path());
}

ProgramWindow mainWindow(const Process& dayleaf) {
  std::optional<ProgramWindow> window = ProgramWindow::waitFor(dayleaf, kMainCaption);
  require(window.has_value(), "the main window \"vizad\" shows");
  return *window;
}

}  // namespace e2e::dayleaf
