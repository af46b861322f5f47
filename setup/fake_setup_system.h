// A system for testing the setup windows: a Run list, a shell and a
// shortcut writer that keep everything in memory and can be made to fail.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "setup/setup_system.h"

namespace setup::testing {

class FakeRunList final : public platform::LogonRunList {
 public:
  std::map<std::u16string, std::u16string> values;
  bool broken = false;  // the key cannot be opened
  int setCalls = 0;

  bool set(const std::u16string& name, const std::u16string& commandLine) override {
    ++setCalls;
    if (broken) return false;
    values[name] = commandLine;
    return true;
  }
  bool remove(const std::u16string& name) override {
    if (broken) return false;
    values.erase(name);
    return true;
  }
};

class FakeShell final : public platform::UserShell {
 public:
  std::u16string user = u"hanako";
  std::optional<std::u16string> knownPrograms;
  std::optional<std::u16string> knownStartup;
  std::set<std::u16string> folders;
  std::set<std::u16string> files;
  bool filesLocked = false;  // files cannot be removed

  std::u16string userName() override { return user; }
  std::optional<std::u16string> startMenuFolder(platform::StartMenuFolder which) override {
    return which == platform::StartMenuFolder::Programs ? knownPrograms : knownStartup;
  }
  bool folderExists(const std::u16string& path) override { return folders.contains(path); }
  bool fileExists(const std::u16string& path) override { return files.contains(path); }
  bool removeFile(const std::u16string& path) override {
    return !filesLocked && files.erase(path) == 1;
  }
};

// Saves into the fake shell's files, so what it wrote can be found there.
class FakeShortcutWriter final : public platform::ShortcutWriter {
 public:
  explicit FakeShortcutWriter(FakeShell& shell) : shell_(shell) {}
  std::map<std::u16string, platform::Shortcut> saved;
  bool broken = false;

  bool save(const std::u16string& path, const platform::Shortcut& shortcut) override {
    if (broken) return false;
    saved[path] = shortcut;
    shell_.files.insert(path);
    return true;
  }

 private:
  FakeShell& shell_;
};

// The program folder "C:\Program Files\dayleaf\" on a system whose Windows
// folder is C:\Windows, with nothing else there yet.
struct FakeSystem {
  FakeRunList* runList;
  FakeShell* shell;
  FakeShortcutWriter* shortcuts;
  SetupSystem system;

  FakeSystem() {
    auto runs = std::make_unique<FakeRunList>();
    auto userShell = std::make_unique<FakeShell>();
    auto writer = std::make_unique<FakeShortcutWriter>(*userShell);
    runList = runs.get();
    shell = userShell.get();
    shortcuts = writer.get();
    system = SetupSystem{std::move(runs), std::move(userShell), std::move(writer),
                         u"C:\\Program Files\\dayleaf\\", u"C:\\Windows"};
  }
  void withoutShortcutShell() {
    system.shortcuts.reset();
    shortcuts = nullptr;
  }
};

}  // namespace setup::testing
