/*
 * Plays a scripted list of user actions against the program on a headless host and checks after
 * each step that no text was lost, no file changed unexpectedly and the focus is sound. Each step
 * records the state before it, acts, and compares; the action yields a licence for what it may
 * discard or write, which the comparison can widen. A window opened by an action runs a nested
 * loop inside that action, and questions take their answers from the same script, so all levels
 * share one position in it. The first broken rule is kept as the report and stops every level.
 */
#include "tests/keyfuzz/key_session.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>

#include "base/files.h"
#include "base/text.h"
#include "tests/keyfuzz/session_program.h"

namespace keyfuzz {

namespace fs = std::filesystem;
using app::core::Flag;
using ui::Answer;
using ui::Buttons;

namespace {

// Main-menu items that open the windows the session is about.
std::vector<ui::MenuItem*> windowItems(app::main::MainMenu& m) {
  // A script picks from this list by index, so changing the order changes what an existing script
  // opens.
  return {&m.search,     &m.noticeSettings, &m.anniversarySettings, &m.memo,
          &m.newPhrase,  &m.callPhrase,     &m.accountBook,         &m.newScript,
          &m.newHolder,  &m.renameHolder,   &m.environmentSettings, &m.exitProgramSetting};
}

// Items a session never clicks: the end of the program (the session ends it
// itself) and the copy back of a backup, which replaces the program's files.
bool leftAlone(const ui::MenuItem& item) {
  return item.name() == u"exit" || item.name() == u"backup";
}

// A hidden, disabled or excluded item takes its whole submenu with it. An item with children is
// only walked through, never collected itself, and a leaf without a handler is passed over.
void collectClickable(ui::MenuItem& item, std::vector<ui::MenuItem*>& out) {
  for (const auto& child : item.items()) {
    if (!child->visible() || !child->enabled() || leftAlone(*child)) continue;
    if (child->items().empty()) {
      if (child->onClick) out.push_back(child.get());
    } else {
      collectClickable(*child, out);
    }
  }
}

bool captionHas(const ui::MenuItem& item, std::initializer_list<std::u16string_view> words) {
  return std::ranges::any_of(words, [&](std::u16string_view w) {
    return item.caption().find(w) != std::u16string::npos;
  });
}

bool isTextKeptByUser(const ui::Control* control) {
  const auto* box = dynamic_cast<const ui::TextBox*>(control);
  return box != nullptr && box->multiLine && !box->readOnly() && box->enabled();
}

// Typing at the caret of `control` would replace a selection or split a
// watched word.
bool typingChangesWords(ui::Control* control, const WatchedWords& words) {
  // With no focused control the cast gives null and the answer is false, so callers need not check
  // first.
  auto* box = dynamic_cast<ui::TextBox*>(control);
  return box != nullptr && (box->selLength() > 0 || words.inside(box->text(), box->selStart()));
}

// The order matters, since a scripted answer is an index into this list: for YesNo, an argument of
// 3 gives 3 % 2 = 1, which is No.
std::vector<Answer> offered(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok:
      return {Answer::Ok};
    case Buttons::OkCancel:
      return {Answer::Ok, Answer::Cancel};
    case Buttons::YesNo:
      return {Answer::Yes, Answer::No};
    case Buttons::YesNoCancel:
      return {Answer::Yes, Answer::No, Answer::Cancel};
  }
  // Keeps the list from being empty for any other value, as answer() takes a remainder by its
  // size.
  return {Answer::Ok};
}

// What a user who wants out answers: No where it is offered.
Answer leavingAnswer(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok:
      return Answer::Ok;
    case Buttons::OkCancel:
      return Answer::Cancel;
    default:
      return Answer::No;
  }
}

const char* answerName(Answer a) {
  switch (a) {
    case Answer::Ok:
      return "Ok";
    case Answer::Cancel:
      return "Cancel";
    case Answer::Yes:
      return "Yes";
    case Answer::No:
      return "No";
  }
  return "?";
}

// The folder's top-level entries and the files of every entry but the
// program's folder and the temporary one.
FolderSnapshot outsideOf(const BookFolder& folder) {
  FolderSnapshot out;
  for (const auto& entry : fs::directory_iterator(folder.root)) {
    const std::string name = entry.path().filename().string();
    // The leading slash marks an entry itself and keeps it apart from file paths: the folder "in"
    // gives "/in" and "in/import.csv". A new empty folder is noticed this way, and so is the loss
    // of the program's own folder, whose content is skipped below.
    out["/" + name] = "";
    if (entry.path() == folder.data() || entry.path() == folder.temporary()) continue;
    for (const auto& [path, bytes] : snapshot(entry.path())) out[name + "/" + path] = bytes;
  }
  return out;
}

}  // namespace

// What endStep() needs to know from before the step. The counters only grow, so a difference
// afterwards means the event happened during the step, nested windows included.
struct KeySession::StepStart {
  base::Date date;
  size_t holder;
  // Read before the step, so that a step which switches the option is still judged by the setting
  // it began with.
  bool askOnMove;
  int noAnswers, deletesConfirmed, yesAnswers, windowsOpened;
  bool typingChangesWords;
  bool inMainWindow;
  bool onDateOrHolderList;  // the focus on the calendar or the holder list
};

KeySession::KeySession(BookFolder folder, SessionScript script)
    : folder_(std::move(folder)), script_(std::move(script)) {}

KeySession::~KeySession() {
  // The program goes first, while the variables still name the temporary folder. Then both are
  // removed and only those that had a value get it back; one that was unset before stays unset.
  program_.reset();
  unsetenv("TMP");
  unsetenv("TEMP");
  for (const auto& [name, value] : savedEnvironment_) setenv(name.c_str(), value.c_str(), 1);
}

// Returns nothing when all rules held, otherwise the report of the first broken one. The book and
// the environment must be ready before the program is constructed.
std::optional<std::string> KeySession::run() {
  for (auto& word : writeBookFolder(folder_, script_.optionsOn)) words_.watch(std::move(word));
  for (const char* name : {"TMP", "TEMP"}) {
    if (const char* value = getenv(name)) savedEnvironment_.emplace_back(name, value);
    setenv(name, folder_.temporary().c_str(), 1);
  }
  // Both baselines are taken before the program exists, so files it writes while starting count as
  // changes of the "start" step, which may write.
  outside_ = outsideOf(folder_);
  files_ = snapshot(folder_.data());
  host_.answerMessage = [this](const ui::headless::ShownMessage& m) { return answer(m); };
  host_.answerInput = [this](const ui::headless::ShownInput& p) { return input(p); };
  host_.answerFile = [this](const ui::FileDialogOptions&, bool save) { return file(save); };
  // The host calls this while the handler that opened the window is still running; the handler
  // goes on only when drive() returns.
  host_.runModal = [this](ui::Form& form) { drive(form); };
  program_ = std::make_unique<SessionProgram>(host_, base::fromPath(folder_.data()),
                                              platform::LocalTime{kSessionDay, 9, 0, 0});
  const StepStart start = startStep();
  forms_.push_back(&program_->form);
  host_.runMain(program_->form);
  endStep("start", start, {.mayWrite = true});
  drive(program_->form);
  if (!broken_) closeMainWindow();
  return broken_;
}

void KeySession::drive(ui::Form& form) {
  if (&form != &program_->form) {
    forms_.push_back(&form);
    ++windowsOpened_;
    log_.push_back(indent() + "(window " +
                   base::toUtf8(form.name()) + ")");
  }
  ++depth_;
  // The position in the script is shared by all levels: if action 4 opens a window, next_ is
  // already 5, the window's own loop goes on from there, and the outer loop resumes after the last
  // action used inside.
  while (!broken_ && next_ < script_.actions.size() && host_.isOpen(form)) {
    perform(script_.actions[next_++]);
  }
  // The script has run out with the window still open. It must be closed here, or the handler that
  // opened it would get control back with its window open.
  if (!broken_ && &form != &program_->form && host_.isOpen(form)) closeWithEsc(form);
  --depth_;
  if (&form != &program_->form) forms_.pop_back();
}

KeySession::StepStart KeySession::startStep() const {
  const auto& p = *program_;
  // The values are matched to the fields of StepStart by position, so both orders must be changed
  // together.
  return {p.form.selectedDate(), p.app.currentHolder(),  p.app.on(Flag::AskSaveOnCalendarMove),
          noAnswers_,            deletesConfirmed_,       yesAnswers_,
          windowsOpened_,        typingChangesWords(host_.focused(), words_),
          host_.activeForm() == &p.form,
          host_.focused() == &p.form.calendar || host_.focused() == &p.form.holderList};
}

void KeySession::perform(const UserAction& action) {
  if (action.act == Act::Answer || action.act == Act::Input) return;  // no question waits
  const ui::Control* focused = host_.focused();
  // Logged before acting, with the focus as it was then: the action may move the focus or close
  // the window, and lines from nested windows and questions have to follow this one.
  log_.push_back(indent() + describe(action) +
                 (focused != nullptr ? " @" + base::toUtf8(focused->name()) : ""));
  const StepStart start = startStep();
  const StepLicence licence = act(action);
  endStep(describe(action), start, licence);
}

// Gives null when no window is active or nothing can be clicked. OpenWindow uses its own list only
// in the main window; elsewhere it picks from the whole menu bar, as Menu does.
ui::MenuItem* KeySession::menuItemFor(const UserAction& action) {
  ui::Form* form = host_.activeForm();
  if (form == nullptr) return nullptr;
  std::vector<ui::MenuItem*> items;
  if (action.act == Act::OpenWindow && form == &program_->form) {
    for (ui::MenuItem* item : windowItems(program_->form.menu)) {
      if (item->visible() && item->enabled() && item->onClick) items.push_back(item);
    }
  } else {
    collectClickable(form->menuBar(), items);
  }
  return items.empty() ? nullptr : items[action.arg % items.size()];
}

// The licence returned covers only what the action itself explains; endStep() adds what follows
// from answers, opened windows and moves.
KeySession::StepLicence KeySession::act(const UserAction& action) {
  using namespace ui;
  using namespace ui::key;
  StepLicence licence;
  switch (action.act) {
    case Act::Key: {
      const KeyChord chord = kKeys[action.arg % kKeys.size()];
      // Deleting, cutting and undoing may make a watched word vanish; of the keys, only a plain F2
      // may write files by itself.
      licence.mayDiscard = chord == plain(kDelete) || chord == plain(kBack) ||
                           chord == ctrl(letter('X')) || chord == ctrl(letter('Z'));
      licence.mayWrite = chord == plain(function(2));
      host_.press(chord);
      break;
    }
    case Act::TypeWord: {
      // The counter advances even if nothing accepts the word, so a number is not used twice in a
      // session.
      const std::u16string word = typedWord(typedWords_++);
      // Kept from before typing, since a handler may move the focus. The word is watched only if
      // this box then holds it whole; one typed into a list or a read-only box could not be missed
      // later.
      Control* target = host_.focused();
      host_.type(word);
      if (isTextKeptByUser(target) && target->text().find(word) != std::u16string::npos) {
        words_.watch(word);
      }
      break;
    }
    case Act::TypeText:
      host_.type(kTexts[action.arg % kTexts.size()]);
      break;
    case Act::Menu:
    case Act::OpenWindow: {
      MenuItem* item = menuItemFor(action);
      if (item == nullptr) break;
      // Has to come before the click, which may append lines of its own to the log.
      log_.back() += " " + base::toUtf8(item->caption());
      licence.mayDiscard = captionHas(*item, {u"削除", u"切り取り", u"元に戻す"});
      licence.mayWrite = captionHas(*item, {u"削除", u"セーブ", u"保存", u"外部エディタ"});
      // The item was chosen as visible and enabled, so a refused click is reported as a fault of
      // the driver rather than passed over.
      if (!host_.clickMenu(*item)) {
        breakRule("driver: the menu item " + base::toUtf8(item->name()) + " could not be clicked");
      }
      break;
    }
    case Act::Focus: {
      Form* form = host_.activeForm();
      if (form == nullptr) break;
      std::vector<Control*> reachable;
      for (Control* c : form->controls()) {
        if (c->canFocus()) reachable.push_back(c);
      }
      if (!reachable.empty()) host_.setFocus(*reachable[action.arg % reachable.size()]);
      break;
    }
    case Act::Wait:
      licence.mayWrite = true;  // the automatic save
      host_.advance(kWaitsMs[action.arg % kWaitsMs.size()]);
      break;
    case Act::CloseBox:
      // The main window's close box is left to closeMainWindow(), so the session does not end in
      // the middle of the script.
      if (host_.activeForm() != &program_->form) host_.clickCloseBox();
      break;
    case Act::Answer:
    case Act::Input:
      break;
  }
  return licence;
}

void KeySession::closeWithEsc(ui::Form& form) {
  // Windows where Esc, as designed, only clears what is being edited (the
  // anniversaries) or works only while browsing (the account book); their
  // close box closes them.
  const bool escMayNotClose =
      form.name() == u"AnniversaryForm" || form.name() == u"AccountBookForm";
  // An ordinary window gets three tries with Esc. The two named above get three with Esc and then
  // up to three with the close box. Each try is a full step with its own checks, and questions get
  // the leaving answer because the script is used up by now.
  for (int tries = 0; tries < 6 && !broken_ && host_.isOpen(form); ++tries) {
    // Another window in front would take the key instead; if this one is still open, that is
    // reported below.
    if (host_.activeForm() != &form) break;
    const bool closeBox = tries >= 3 && escMayNotClose;
    if (tries >= 3 && !escMayNotClose) break;
    const std::string name = closeBox ? "CloseBox (closing)" : "Esc (closing)";
    log_.push_back(indent() + name);
    const StepStart start = startStep();
    if (closeBox) {
      host_.clickCloseBox();
    } else {
      host_.press(ui::plain(ui::key::kEscape));
    }
    endStep(name, start, {});
  }
  if (!broken_ && host_.isOpen(form)) {
    breakRule("the window " + base::toUtf8(form.name()) + " does not close with Esc");
  }
}

void KeySession::closeMainWindow() {
  log_.push_back("close the main window");
  const StepStart start = startStep();
  // Without the save question, the program ends without saving, as designed.
  const bool asks = program_->app.on(Flag::AskSaveOnExit);
  host_.clickCloseBox();
  // From here on no window text counts, so a watched word must be found in the files, the
  // temporary folder or the clipboard, unless the step may discard.
  forms_.clear();
  endStep("close the main window", start, {.mayDiscard = !asks});
  if (!broken_ && host_.isOpen(program_->form)) {
    breakRule("the main window does not close");
  }
}

void KeySession::endStep(const std::string& name, const StepStart& start, StepLicence licence) {
  ++stepsRun_;
  if (broken_) return;
  const auto& p = *program_;
  const bool moved = p.form.selectedDate() != start.date || p.app.currentHolder() != start.holder;
  // Words may go after a No, a confirmed delete, typing over a selection or into a word, or a move
  // to another date or holder while the option to ask is off. Starting on the calendar or the
  // holder list is enough there, since the step may have moved away and back.
  licence.mayDiscard |= noAnswers_ != start.noAnswers ||
                        deletesConfirmed_ != start.deletesConfirmed || start.typingChangesWords ||
                        ((moved || start.onDateOrHolderList) && !start.askOnMove);
  licence.mayWrite |= yesAnswers_ != start.yesAnswers ||
                      windowsOpened_ != start.windowsOpened || !start.inMainWindow;

  // Only the first new failure is reported, but all are marked as seen.
  if (host_.failures.size() > failuresSeen_) {
    const ui::Failure& f = host_.failures[failuresSeen_];
    failuresSeen_ = host_.failures.size();
    return breakRule("a failure left a handler: " + base::toUtf8(f.window) + " " +
                     base::toUtf8(f.handler) + ": " + f.message);
  }
  // Compared with the state at the start of the session, not with the previous step: nothing may
  // ever change there.
  if (outsideOf(folder_) != outside_) {
    return breakRule("a file outside the program's folder changed");
  }
  FolderSnapshot files = snapshot(folder_.data());
  const auto changed = changedFiles(files_, files);
  // Moved on in every step, so a change is charged to the step that made it. After a nested
  // window, the outer step sees only what changed since the last inner one.
  files_ = files;
  if (!changed.empty() && !licence.mayWrite) {
    return breakRule("the file " + changed.front() + " changed in a step that saves nothing");
  }
  WordPlaces places = windowTexts();
  WordPlaces fileTexts;
  fileTexts.addFiles(files);
  // Windows and files are compared separately, each with its state after the previous step, so the
  // stored texts may be replaced only after this.
  if (licence.mayDiscard) {
    // Thrown out of a window, or out of the files (a confirmed delete): a
    // copy left elsewhere may go too.
    words_.release(windowTexts_, places);
    words_.release(fileTexts_, fileTexts);
  }
  windowTexts_ = places;
  fileTexts_ = fileTexts;
  // Added only now, because windowTexts_ above must hold the windows alone. A word counts as kept
  // if it is in any one of these places.
  places.addFiles(files);
  places.addFiles(snapshot(folder_.temporary()));  // a text out in the external editor
  places.add(host_.clipboardText());
  const auto missing = words_.dropMissing(places);
  if (!missing.empty() && !licence.mayDiscard) {
    return breakRule("the word " + base::toUtf8(missing.front()) + " was lost in: " + name);
  }
  if (ui::Form* active = host_.activeForm(); active != nullptr && host_.isVisible(*active)) {
    const ui::Control* focused = active->focused();
    if (focused == nullptr) {
      // A window in which nothing can take the focus may be without one.
      if (std::ranges::any_of(active->controls(), [](auto* c) { return c->canFocus(); })) {
        return breakRule("no control of " + base::toUtf8(active->name()) + " has the focus");
      }
    } else if (!focused->visible() || !focused->enabled()) {
      return breakRule("the focus is on the hidden or disabled control " +
                       base::toUtf8(active->name()) + "." + base::toUtf8(focused->name()));
    }
  }
}

std::string KeySession::indent() const {
  return std::string(static_cast<size_t>(depth_) * 2, ' ');
}

WordPlaces KeySession::windowTexts() const {
  WordPlaces places;
  // Windows underneath the active one count too, since their unsaved text still exists.
  for (const ui::Form* form : forms_) {
    if (host_.isOpen(*form)) places.addControlsOf(*form);
  }
  return places;
}

// Later rules are ignored, as they are often consequences of the first. Setting broken_ also ends
// the loops of all open levels.
void KeySession::breakRule(const std::string& rule) {
  if (broken_) return;
  std::string report = rule + "\noptions on:";
  for (int flag : script_.optionsOn) report += " " + std::to_string(flag);
  report += "\nsteps:\n";
  // Shows the last 60 log lines: with 75 lines it starts at index 15. The comparison keeps the
  // unsigned subtraction from wrapping on a short log.
  const size_t from = log_.size() > 60 ? log_.size() - 60 : 0;
  for (size_t i = from; i < log_.size(); ++i) report += log_[i] + "\n";
  broken_ = report;
}

// Takes the next action only if it is of the wanted kind and otherwise leaves the script where it
// is, so a key that follows is still played after the question.
std::optional<UserAction> KeySession::takeNext(Act act) {
  if (broken_ || next_ >= script_.actions.size() || script_.actions[next_].act != act) {
    return std::nullopt;
  }
  return script_.actions[next_++];
}

Answer KeySession::answer(const ui::headless::ShownMessage& message) {
  const auto options = offered(message.buttons);
  const auto chosen = takeNext(Act::Answer);
  const Answer a = chosen ? options[chosen->arg % options.size()] : leavingAnswer(message.buttons);
  // Ok counts as consent only where Cancel was offered too; acknowledging a plain message permits
  // nothing. A Cancel raises no counter, so it gives no licence to lose or write anything.
  const bool confirmed =
      a == Answer::Yes || (a == Answer::Ok && message.buttons == Buttons::OkCancel);
  if (a == Answer::No) ++noAnswers_;
  if (confirmed) ++yesAnswers_;
  if (confirmed && message.text.find(u"削除") != std::u16string::npos) ++deletesConfirmed_;
  log_.push_back(indent() + "  [" +
                 base::toUtf8(message.text) + "] " + answerName(a));
  return a;
}

std::optional<std::u16string> KeySession::input(const ui::headless::ShownInput& prompt) {
  const auto chosen = takeNext(Act::Input);
  auto text = chosen ? kInputs[chosen->arg % kInputs.size()] : std::nullopt;
  log_.push_back(indent() + "  [" +
                 base::toUtf8(prompt.prompt) + "] " + (text ? base::toUtf8(*text) : "(cancel)"));
  return text;
}

std::optional<std::u16string> KeySession::file(bool save) {
  const auto chosen = takeNext(Act::Input);
  // File dialogs share the Input actions with text prompts: no action or an even argument cancels,
  // an odd one picks a file. The save target lies in the program's folder, as a new file elsewhere
  // would break the rule about outside files.
  if (!chosen || chosen->arg % 2 == 0) return std::nullopt;
  return base::fromPath(save ? folder_.data() / "saved.txt" : folder_.importFile());
}

}  // namespace keyfuzz
