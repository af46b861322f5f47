// One key session: the program on a fresh book folder, driven by a script of
// user actions, every window opened by the script driven by the actions that
// follow until it closes. After every step the session checks its rules:
//   - no failure left a handler (each one is reported, so none goes unseen);
//   - no watched word is lost: each is still in a window's text or lists or
//     in a file of the program's folder, unless the step was one that throws
//     text away (Delete, Backspace, cut, undo, typing over a selection, a
//     delete command, a question answered No, a date or holder move while
//     the save question is off);
//   - nothing outside the program's folder changes, and a file inside changes
//     only in a step that can write (a save or delete command, a question
//     answered Yes, a window of its own, time passing for the automatic save);
//   - the focus is on a visible, enabled control of the active window;
//   - at the end every window closes with Esc, its questions answered No.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/keyfuzz/book_folder.h"
#include "tests/keyfuzz/user_actions.h"
#include "tests/keyfuzz/watched_words.h"
#include "ui/headless/headless_host.h"

namespace keyfuzz {

class SessionProgram;

class KeySession {
 public:
  KeySession(BookFolder folder, SessionScript script);
  ~KeySession();
  KeySession(const KeySession&) = delete;
  KeySession& operator=(const KeySession&) = delete;

  // Runs the script to its end and closes every window. The first broken
  // rule with the steps that led to it, or nothing.
  std::optional<std::string> run();
  size_t stepsRun() const { return stepsRun_; }

 private:
  // What a step may do, known before and during it.
  struct StepLicence {
    bool mayWrite = false;
    bool mayDiscard = false;
  };
  struct StepStart;

  void drive(ui::Form& form);
  void perform(const UserAction& action);
  StepLicence act(const UserAction& action);
  void closeWithEsc(ui::Form& form);
  void closeMainWindow();
  StepStart startStep() const;
  void endStep(const std::string& name, const StepStart& start, StepLicence licence);
  void breakRule(const std::string& rule);

  std::optional<UserAction> takeNext(Act act);
  ui::Answer answer(const ui::headless::ShownMessage& message);
  std::optional<std::u16string> input(const ui::headless::ShownInput& prompt);
  std::optional<std::u16string> file(bool save);
  ui::MenuItem* menuItemFor(const UserAction& action);

  BookFolder folder_;
  SessionScript script_;
  size_t next_ = 0;
  ui::headless::HeadlessHost host_;
  std::unique_ptr<SessionProgram> program_;
  std::vector<ui::Form*> forms_;  // the open windows the session drives, oldest first
  WatchedWords words_;
  int typedWords_ = 0;
  FolderSnapshot files_;
  WordPlaces windowTexts_;  // the texts of the open windows after the last step
  WordPlaces fileTexts_;    // and of the files
  FolderSnapshot outside_;
  size_t failuresSeen_ = 0;
  int noAnswers_ = 0;
  int yesAnswers_ = 0;
  int deletesConfirmed_ = 0;
  int windowsOpened_ = 0;
  size_t stepsRun_ = 0;
  int depth_ = 0;
  std::vector<std::string> log_;
  // TMP and TEMP as they were before the session pointed them to its folder.
  std::vector<std::pair<std::string, std::string>> savedEnvironment_;
  std::optional<std::string> broken_;
  WordPlaces windowTexts() const;
  std::string indent() const;  // of a line of the step log, by window depth
};

}  // namespace keyfuzz
