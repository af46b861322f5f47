/*
 * Checks how a failure thrown in a window's handler reaches the log file and the user. A form's
 * button throws on Enter, the host catches it and passes it to the installed FailureLog, which
 * writes to a temporary folder and then speaks or shows a box. A fixed clock makes the log lines
 * predictable.
 */
#include "app/core/failure_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "base/files.h"
#include "base/text.h"
#include "ui/headless/headless_host.h"

namespace app::core {
namespace {

// Stands in for the speech engine: it records what is spoken and can run code in the middle of
// speaking. The list belongs to the fixture, so it outlives the engine.
class RecordingEngine final : public platform::SpeechEngine {
 public:
  explicit RecordingEngine(std::vector<std::u16string>& said) : said_(said) {}
  void cancel() override {}
  void go(const std::u16string& text) override {
    said_.push_back(text);
    if (whileSpeaking) whileSpeaking();
  }
  void busyWait() override {}
  bool busy() override { return false; }
  std::function<void()> whileSpeaking;

 private:
  std::vector<std::u16string>& said_;
};

// A window whose button fails in the way the test asks.
class FailingForm : public ui::Form {
 public:
  // The form and button names given here are the ones expected in the log lines. As the default
  // button, compute is clicked by Enter.
  explicit FailingForm(ui::Host& host) : Form(host, u"CalculatorForm", u"簡易電卓") {
    compute.isDefault = true;
    compute.onClick = [this] { fail(); };
  }
  std::function<void()> fail;
  ui::TextBox field{*this, u"formulaField"};
  ui::Button compute{*this, u"computeButton", u"計算実行"};
};

class FailureLogTest : public ::testing::Test {
 protected:
  FailureLogTest() {
    // Named after the running test, so that tests do not share a log. Leftovers of an aborted run
    // are removed first, as the log is appended to and old lines would spoil the counts.
    folder_ = std::filesystem::temp_directory_path() /
              ("dayleaf_failure_log_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  ~FailureLogTest() override { std::filesystem::remove_all(folder_); }

  // Presses Enter in a window whose button throws what `fail` throws, with
  // the program's reporter installed.
  void pressFailingButton(Speech& speech, std::function<void()> fail) {
    Application app(base::fromPath(folder_), clock, speech);
    FailureLog log(app, host);
    // Declared after the log and before the form, so on leaving, the form goes first and the
    // reporter is uninstalled while the log still exists.
    ui::ScopedFailureReporter reportTo(host, log);
    FailingForm form(host);
    form.fail = std::move(fail);
    host.runMain(form);
    host.press(ui::key::kReturn);
    // Typing after the failure shows that the exception did not end the window's work.
    host.type(u"1+1");
    EXPECT_EQ(form.field.text(), u"1+1") << "the window goes on working";
    form.close();
  }

  // A log that was never written gives an empty list, so a count check fails plainly.
  std::vector<std::u16string> logLines() const {
    return base::readLines(base::fromPath(folder_ / "error.log"))
        .value_or(std::vector<std::u16string>{});
  }

  std::filesystem::path folder_;
  platform::FixedClock clock{{base::makeDate(2001, 7, 31), 9, 5, 7}};
  ui::headless::HeadlessHost host;
  std::vector<std::u16string> said;
};

TEST_F(FailureLogTest, AFailureIsLoggedAndSpoken) {
  Speech speech(std::make_unique<RecordingEngine>(said), [] { return nullptr; });
  // The line break in the message must come out as a space, or one failure would take two lines in
  // the log.
  pressFailingButton(speech, [] { throw std::runtime_error("bad\nnews"); });
  // A filesystem error is told with the file reason. Its message text varies between libraries, so
  // only the start of the log line is compared.
  pressFailingButton(speech, [] {
    throw std::filesystem::filesystem_error("cannot write",
                                            std::make_error_code(std::errc::io_error));
  });
  const std::vector<std::u16string> lines = logLines();
  ASSERT_EQ(lines.size(), 2u) << "appended, one line a failure";
  EXPECT_EQ(lines[0], u"2001/07/31 09:05:07\tCalculatorForm\tcomputeButton.onClick\tbad news");
  EXPECT_TRUE(
      lines[1].starts_with(u"2001/07/31 09:05:07\tCalculatorForm\tcomputeButton.onClick\t"));
  EXPECT_EQ(said, (std::vector<std::u16string>{
                      u"エラーが発生しました。処理を続けられませんでした。",
                      u"エラーが発生しました。ファイルを読み書きできませんでした。"}));
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(FailureLogTest, WithoutTheSpeechObjectAMessageBoxTellsIt) {
  // Without an engine speech is not available, so the notice goes to a message box; it is still
  // logged.
  Speech silent(nullptr);
  pressFailingButton(silent, [] { throw std::bad_alloc(); });
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, u"エラーが発生しました。メモリーが足りません。");
  EXPECT_EQ(host.messages[0].title, u"エラー");
  EXPECT_EQ(logLines().size(), 1u);
}

TEST_F(FailureLogTest, AFailureWhileOneIsBeingToldIsLoggedOnly) {
  // Speaking lets the windows' timers run meanwhile, as a nested message
  // loop does: a timer that fails then is logged, not told on top.
  auto engine = std::make_unique<RecordingEngine>(said);
  // Taken before the engine is moved into the speech object, which owns it from then on.
  RecordingEngine& speaking = *engine;
  Speech speech(std::move(engine), [] { return nullptr; });
  Application app(base::fromPath(folder_), clock, speech);
  FailureLog log(app, host);
  ui::ScopedFailureReporter reportTo(host, log);
  FailingForm form(host);
  ui::Timer autoSave(form, u"autoSave");
  autoSave.setInterval(10);
  autoSave.onTick = [] { throw std::runtime_error("tick"); };
  // The timer starts only with the click, so its first tick falls while the click's failure is
  // being spoken.
  form.fail = [&] {
    autoSave.setEnabled(true);
    throw std::runtime_error("click");
  };
  // Speaking moves time on by one timer interval, so the tick fails inside the first report. That
  // gives two log lines but one spoken notice.
  speaking.whileSpeaking = [&] { host.advance(10); };
  host.runMain(form);
  host.press(ui::key::kReturn);
  EXPECT_EQ(logLines().size(), 2u);
  EXPECT_EQ(said.size(), 1u);
  // Speaking no longer moves time, so the next tick is a failure of its own: a third log line and
  // a second notice.
  speaking.whileSpeaking = nullptr;
  host.advance(10);
  EXPECT_EQ(logLines().size(), 3u);
  EXPECT_EQ(said.size(), 2u) << "told again once the first one is done";
}

}  // namespace
}  // namespace app::core
