// The program's shared state: folders, option flags, the values of the
// settings files and the services. One object for the whole run, passed by
// reference to the windows; tests build their own in a temporary folder.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/core/holder_table.h"
#include "app/core/option_flags.h"
#include "app/core/speech.h"
#include "base/dates.h"
#include "platform/clock.h"
#include "platform/programs.h"

namespace app::core {

class Application {
 public:
  // `folder`: the program's folder, with or without its trailing separator.
  Application(std::u16string folder, platform::Clock& clock, Speech& speech);

  // Folders, each with a trailing separator. `holderFolder` is the current
  // holder's and follows it (selectHolder).
  std::u16string appFolder;
  std::u16string holderFolder;
  std::u16string scriptFolder;
  std::u16string defaultHolderFolder() const;

  HolderTable holders;
  size_t currentHolder() const { return currentHolder_; }
  bool defaultHolderCurrent() const { return currentHolder_ == 0; }
  // Makes the holder at `index` current (the default one when there is no
  // such entry) and its folder `holderFolder`.
  void selectHolder(size_t index);

  // A file beside the program.
  std::u16string appFile(std::u16string_view name) const;
  // A file in the current holder's folder.
  std::u16string holderFile(std::u16string_view name) const;
  // The current holder's fixed phrases ("teikei"), with a trailing separator.
  std::u16string phraseFolder() const;

  OptionFlags optionFlags;
  bool on(Flag f) const { return optionFlags.on(f); }

  base::Date startDate;
  int autoSaveSeconds = 30;
  std::u16string externalEditor;
  int startHour = 5;
  int32_t readWait = 55000;
  bool startedByOption = false;

  platform::Clock& clock;
  Speech& speech;
  // Other programs (the external editor, files opened by the tag jump);
  // tests put their own in.
  std::unique_ptr<platform::Programs> programs = platform::systemPrograms();
  bool speechAvailable() const { return speech.available(); }
  base::Date today() const { return clock.today(); }

  // Opens a file for the user in the program the system associates with it,
  // or in Notepad when that cannot be started; does not wait. False when
  // neither started. Tests put a recorder here.
  std::function<bool(const std::u16string& path)> openInEditor;

 private:
  size_t currentHolder_ = 0;
};

// The program's folder: DAYLEAF_HOME when set, else the program file's own.
std::u16string findAppFolder();

// The folder for temporary files, with its trailing separator: TMP, else
// TEMP, else the system's own.
std::u16string temporaryFolder();

// Appends the folder separator unless the text already ends in one.
std::u16string withTrailingSeparator(std::u16string folder);

}  // namespace app::core
