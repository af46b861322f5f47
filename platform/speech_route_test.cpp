/*
 * Tests which speech engine is chosen for a setting and a system, and that the speech log records
 * calls with or without an engine behind it. The first test turns each row of a table into a
 * FakeRoutes, hands it to chooseSpeechEngine and compares the route, the engine and the number of
 * engines made. The second wraps engines with withSpeechLog while an environment variable names
 * the log file, then compares the file with the calls made. Nothing is spoken aloud, as
 * SilentEngine takes the place of the engines.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/speech_engine.h"
#include "platform/speech_log.h"

namespace platform {
namespace {

using R = SpeechRoute;

// Always busy, so that an answer passed on from the engine can be told from the false of a log
// with no engine behind it.
class SilentEngine final : public SpeechEngine {
 public:
  explicit SilentEngine(std::string* said = nullptr) : said_(said) {}
  void cancel() override {}
  void go(const std::u16string& text) override {
    // Each UTF-16 unit is narrowed to one char, which keeps ASCII only. The ";" marks where a call
    // ended: u"abc" adds "abc;".
    if (said_ != nullptr) *said_ += std::string(text.begin(), text.end()) + ";";
  }
  void busyWait() override {}
  bool busy() override { return true; }

 private:
  std::string* said_;
};

// A system with the engines a case says it has; counts what was created.
struct FakeRoutes final : SpeechRoutes {
  bool object = false, uia = false, sapi = false, running = false;
  int created = 0;
  // An absent engine gives nullptr and is not counted, so trying one route and falling back to the
  // next still leaves `created` at 1.
  std::unique_ptr<SpeechEngine> make(bool present) {
    if (!present) return nullptr;
    ++created;
    return std::make_unique<SilentEngine>();
  }
  std::unique_ptr<SpeechEngine> screenReaderObject() override { return make(object); }
  std::unique_ptr<SpeechEngine> uiAutomation() override { return make(uia); }
  std::unique_ptr<SpeechEngine> sapiVoice() override { return make(sapi); }
  bool screenReaderRunning() override { return running; }
};

struct RouteCase {
  const char* what;
  R setting;
  bool object, uia, sapi, running;
  R expected;
};

TEST(SpeechRoute, TheSettingAndTheSystemChooseOneEngine) {
  const RouteCase cases[] = {
      {"object first", R::Automatic, true, true, true, true, R::ScreenReaderObject},
      {"object even without a running reader", R::Automatic, true, true, true, false,
       R::ScreenReaderObject},
      {"reader running: notifications", R::Automatic, false, true, true, true, R::UiAutomation},
      {"no reader: a voice", R::Automatic, false, true, true, false, R::Sapi},
      {"reader running, no UI Automation: a voice", R::Automatic, false, false, true, true,
       R::Sapi},
      {"no reader, no voice: notifications", R::Automatic, false, true, false, false,
       R::UiAutomation},
      {"nothing at all", R::Automatic, false, false, false, true, R::Silent},
      {"object asked for", R::ScreenReaderObject, true, true, true, false, R::ScreenReaderObject},
      {"object asked for, missing", R::ScreenReaderObject, false, true, true, true, R::Silent},
      {"notifications asked for, no reader", R::UiAutomation, true, true, true, false,
       R::UiAutomation},
      {"notifications asked for, missing", R::UiAutomation, true, false, true, true, R::Silent},
      {"voice asked for while a reader runs", R::Sapi, true, true, true, true, R::Sapi},
      {"voice asked for, missing", R::Sapi, true, true, false, false, R::Silent},
      {"silence asked for", R::Silent, true, true, true, true, R::Silent},
  };
  for (const RouteCase& c : cases) {
    // Made anew for each case, so `created` starts at 0.
    FakeRoutes routes;
    routes.object = c.object;
    routes.uia = c.uia;
    routes.sapi = c.sapi;
    routes.running = c.running;
    const ChosenSpeech chosen = chooseSpeechEngine(c.setting, routes);
    EXPECT_EQ(chosen.route, c.expected) << c.what;
    EXPECT_EQ(chosen.engine != nullptr, c.expected != R::Silent) << c.what;
    EXPECT_LE(routes.created, 1) << c.what << ": engines made and thrown away";
  }
}

TEST(SpeechRoute, TheLogGetsEveryCallWhateverRouteSpeaks) {
  const auto path = std::filesystem::temp_directory_path() / "dayleaf_speech_route_log.txt";
  std::filesystem::remove(path);
  setenv("DAYLEAF_SPEECH_LOG", path.c_str(), 1);
  std::string said;
  auto logged = withSpeechLog(std::make_unique<SilentEngine>(&said));
  auto logOnly = withSpeechLog(nullptr);  // silent route: the log still hears it
  // Both wrappers exist by now and the calls below still have to reach the file, so the variable
  // matters only while wrapping. The last check needs it unset.
  unsetenv("DAYLEAF_SPEECH_LOG");
  ASSERT_NE(logged, nullptr);
  ASSERT_NE(logOnly, nullptr);
  logged->cancel();
  logged->go(u"abc");
  EXPECT_TRUE(logged->busy()) << "busy is the route's";
  logOnly->go(u"x");
  EXPECT_FALSE(logOnly->busy());
  EXPECT_EQ(said, "abc;");
  // Both wrappers are still alive here, so their lines must reach the file without waiting for a
  // destructor.
  std::ifstream in(path);
  const std::string all((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(all, "Cancel\nGo: abc\nGo: x\n");
  std::filesystem::remove(path);

  EXPECT_EQ(withSpeechLog(nullptr), nullptr) << "no log asked for, nothing added";
}

}  // namespace
}  // namespace platform
