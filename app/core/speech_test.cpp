/*
 * Checks which engine calls Speech makes and in what order, using fake engines, routes and a fake
 * user library that write their calls into a CallLog. The earlier tests hand Speech a single
 * engine; the last three give it NamedRoutes, so that engines are chosen and replaced. Each log is
 * declared before the Speech that uses it, because the fakes keep a reference to it and
 * NamedEngine still writes to it when destroyed.
 */
#include "app/core/speech.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/form.h"
#include "ui/headless/headless_host.h"
#include "ui/keys.h"

namespace app::core {
namespace {

// libraryLoads is raised by the loader lambdas, not by the fakes, so loading is counted apart from
// use.
struct CallLog {
  std::vector<std::string> calls;
  int libraryLoads = 0;
};

class LoggingEngine final : public platform::SpeechEngine {
 public:
  explicit LoggingEngine(CallLog& log) : log_(log) {}
  void cancel() override { log_.calls.push_back("Cancel"); }
  void go(const std::u16string& text) override {
    log_.calls.push_back("Go " + std::to_string(text.size()));
  }
  void busyWait() override { log_.calls.push_back("BusyWait"); }
  bool busy() override {
    log_.calls.push_back("Busy");
    // Counts down before comparing: a value of 4 answers true three times and then false. The
    // default of 1000 acts as a voice that goes on speaking.
    return --busyReadings > 0;
  }
  int busyReadings = 1000;

 private:
  CallLog& log_;
};

class LoggingLibrary final : public platform::SpeechUserLibrary {
 public:
  explicit LoggingLibrary(CallLog& log) : log_(log) {}
  void resetVoice() override { log_.calls.push_back("PCTKVRESET"); }

 private:
  CallLog& log_;
};

TEST(Speech, SpeakCancelsThenSpeaksThenWaitsAndLoadsTheUserLibraryOnFirstUse) {
  CallLog log;
  Speech speech(std::make_unique<LoggingEngine>(log), [&log] {
    ++log.libraryLoads;
    return std::make_unique<LoggingLibrary>(log);
  });
  EXPECT_TRUE(speech.available());
  EXPECT_EQ(log.libraryLoads, 0);
  speech.speak(u"予定表");
  speech.resetVoice();
  speech.resetVoice();
  // "Go 3" is the length of 予定表 in UTF-16 units. Both resets reach the library, though only the
  // first one loads it.
  EXPECT_EQ(log.calls,
            (std::vector<std::string>{"Cancel", "Go 3", "BusyWait", "PCTKVRESET", "PCTKVRESET"}));
  EXPECT_EQ(log.libraryLoads, 1);
}

TEST(Speech, OnlyTheFirstTextOfAnActionCutsOffWhatIsStillSaid) {
  CallLog log;
  auto engine = std::make_unique<LoggingEngine>(log);
  LoggingEngine& voice = *engine;
  Speech speech(std::move(engine));
  // This text gets a Cancel although newAction was not called: a new Speech starts as if an action
  // had just begun.
  speech.speak(u"今日の予定");
  speech.speak(u"歯医者");  // the same action: follows, never cuts off
  // With 2 set, the first newAction reads busy and cancels, the second reads idle and does not;
  // the Cancel before 次 comes from speak.
  voice.busyReadings = 2;   // still speaking when the user presses a key
  speech.newAction();
  speech.newAction();  // nothing left to stop
  speech.speak(u"次");
  EXPECT_EQ(log.calls,
            (std::vector<std::string>{"Cancel", "Go 5", "BusyWait", "Go 3", "BusyWait", "Busy",
                                      "Cancel", "Busy", "Cancel", "Go 1", "BusyWait"}));
}

TEST(Speech, AKeyPressInTheWindowBeginsANewAction) {
  CallLog log;
  Speech speech(std::make_unique<LoggingEngine>(log));
  ui::headless::HeadlessHost host;
  host.setUserActionListener([&speech] { speech.newAction(); });
  ui::Form form(host, u"f", u"f");
  host.runMain(form);
  // Uses up the action a new Speech begins with, so that "b" is seen to go out without a Cancel.
  speech.speak(u"a");
  log.calls.clear();
  speech.speak(u"b");
  host.press(ui::key::kDown);
  speech.speak(u"c");
  // Of the two Cancels in a row, the first is newAction stopping the busy voice, the second is
  // speak opening the new action.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"Go 1", "BusyWait", "Busy", "Cancel", "Cancel",
                                                 "Go 1", "BusyWait"}));
}

TEST(Speech, WithoutTheSpeechObjectEverythingIsSilent) {
  int loads = 0;
  // Made from one engine, even a null one, Speech keeps the route ScreenReaderObject, so
  // resetVoice does get as far as the loader.
  Speech speech(nullptr, [&loads] {
    ++loads;
    return std::unique_ptr<platform::SpeechUserLibrary>();
  });
  EXPECT_FALSE(speech.available());
  speech.speak(u"x");
  speech.cancel();
  speech.busyWait();
  EXPECT_FALSE(speech.busy());
  speech.resetVoice();  // a missing library is not reported, nor looked for again
  speech.resetVoice();
  EXPECT_EQ(loads, 1);
}

TEST(Speech, WaitingWhileBusyReadsBusyUntilItIsFalse) {
  CallLog log;
  auto engine = std::make_unique<LoggingEngine>(log);
  engine->busyReadings = 4;
  Speech speech(std::move(engine));
  ui::headless::HeadlessHost host;
  speech.waitWhileBusy(host);
  // Three readings of true and the false one that ends the wait.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"Busy", "Busy", "Busy", "Busy"}));
}

// Every engine logs its calls under the name of its route.
class NamedEngine final : public platform::SpeechEngine {
 public:
  NamedEngine(CallLog& log, std::string name) : log_(log), name_(std::move(name)) {}
  ~NamedEngine() override { log_.calls.push_back(name_ + " gone"); }
  void cancel() override { log_.calls.push_back(name_ + " Cancel"); }
  void go(const std::u16string&) override { log_.calls.push_back(name_ + " Go"); }
  void busyWait() override { log_.calls.push_back(name_ + " BusyWait"); }
  bool busy() override { return false; }

 private:
  CallLog& log_;
  std::string name_;
};

// withSapi set to false acts as a computer where SAPI cannot start: the null engine is what makes
// selectRoute fail.
struct NamedRoutes final : platform::SpeechRoutes {
  explicit NamedRoutes(CallLog& log, bool withSapi = true) : log(log), withSapi(withSapi) {}
  CallLog& log;
  bool withSapi;
  std::unique_ptr<platform::SpeechEngine> screenReaderObject() override {
    return std::make_unique<NamedEngine>(log, "object");
  }
  std::unique_ptr<platform::SpeechEngine> uiAutomation() override {
    return std::make_unique<NamedEngine>(log, "uia");
  }
  std::unique_ptr<platform::SpeechEngine> sapiVoice() override {
    if (!withSapi) return nullptr;
    return std::make_unique<NamedEngine>(log, "sapi");
  }
  bool screenReaderRunning() override { return true; }
};

TEST(Speech, ANewRouteStopsTheOldOneAndOnlyTheObjectResetsTheVoice) {
  CallLog log;
  Speech speech(std::make_unique<NamedRoutes>(log), platform::SpeechRoute::Sapi, [&log] {
    ++log.libraryLoads;
    return std::make_unique<LoggingLibrary>(log);
  });
  EXPECT_EQ(speech.route(), platform::SpeechRoute::Sapi);
  speech.speak(u"a");
  speech.resetVoice();
  EXPECT_TRUE(speech.selectRoute(platform::SpeechRoute::ScreenReaderObject));
  speech.resetVoice();
  EXPECT_TRUE(speech.selectRoute(platform::SpeechRoute::Silent));
  EXPECT_FALSE(speech.available());
  speech.speak(u"b");
  speech.resetVoice();
  // The SAPI engine is cancelled and destroyed before the object is used, and the resets asked for
  // under SAPI and under silence leave no trace.
  EXPECT_EQ(log.calls,
            (std::vector<std::string>{"sapi Cancel", "sapi Go", "sapi BusyWait", "sapi Cancel",
                                      "sapi gone", "PCTKVRESET", "object Cancel", "object gone"}));
  EXPECT_EQ(log.libraryLoads, 1);
}

TEST(Speech, ARouteThatCannotStartLeavesTheOneBeforeSpeaking) {
  CallLog log;
  Speech speech(std::make_unique<NamedRoutes>(log, false), platform::SpeechRoute::UiAutomation);
  // The first UI Automation engine is destroyed before SAPI is tried, so the one that speaks
  // afterwards is a new one made for the same setting. Clearing the log below drops the calls of
  // that exchange.
  EXPECT_FALSE(speech.selectRoute(platform::SpeechRoute::Sapi));
  EXPECT_EQ(speech.route(), platform::SpeechRoute::UiAutomation);
  EXPECT_EQ(speech.setting(), platform::SpeechRoute::UiAutomation);
  log.calls.clear();
  speech.speak(u"x");
  EXPECT_EQ(log.calls, (std::vector<std::string>{"uia Cancel", "uia Go", "uia BusyWait"}));
}

TEST(Speech, AStoredRouteThatCannotStartGivesWayToAutomatic) {
  CallLog log;
  Speech speech(std::make_unique<NamedRoutes>(log, false), platform::SpeechRoute::Sapi);
  // The fake routes report a running screen reader, and 自動 settles on its object here.
  EXPECT_EQ(speech.route(), platform::SpeechRoute::ScreenReaderObject);
  EXPECT_EQ(speech.setting(), platform::SpeechRoute::Automatic);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"object Cancel", "object Go", "object BusyWait"}))
      << "it says so once, through the route it speaks by";
}

}  // namespace
}  // namespace app::core
