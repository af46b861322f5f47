#include "app/core/speech.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/headless/headless_host.h"

namespace app::core {
namespace {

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
  EXPECT_EQ(log.calls,
            (std::vector<std::string>{"Cancel", "Go 3", "BusyWait", "PCTKVRESET", "PCTKVRESET"}));
  EXPECT_EQ(log.libraryLoads, 1);
}

TEST(Speech, WithoutTheSpeechObjectEverythingIsSilent) {
  int loads = 0;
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
  EXPECT_EQ(log.calls, (std::vector<std::string>{"Busy", "Busy", "Busy", "Busy"}));
}

}  // namespace
}  // namespace app::core
