/*
 * Runs the time-sync window on the headless host, opened with F6 as a user would, and checks what
 * it shows, says and does to the clock. Each test passes open() a script that runs while the modal
 * window is up; the script presses keys or clicks, then waits with deliverUntil until the answer
 * has reached the status box. Requests go over loopback to a real server, to one with a set
 * offset, or to a responder that answers only when a test replies. The clock is a recording one,
 * so a test can choose how a change ends and see whether one was asked for.
 */
#include "app/netsync/time_sync_form.h"

#include <gtest/gtest.h>

#include "app/netsync/loopback_servers.h"
#include "app/netsync/time_sync_menu.h"
#include "app/tools/tool_window_fixture.h"
#include "base/files.h"
#include "base/text.h"

namespace app::netsync::testing {
namespace {

using netsync::TimeSyncForm;
using netsync::testing::answerTo;
using netsync::testing::deliverUntil;
using netsync::testing::LoopbackResponder;
using netsync::testing::OffsetTimeServer;
using netsync::testing::RecordingClock;
using netsync::testing::TimeServer;
using namespace std::chrono_literals;

const ui::KeyChord kOpenTimeSync = ui::plain(ui::key::function(6));

class TimeSyncFormTest : public tools::testing::ToolWindowTest {
 protected:
  // The base set-up comes first because it provides the main form and the application used here.
  // The menu handler keeps a reference to utcClock, so a test can still change its outcome or stop
  // it after this point.
  void SetUp() override {
    tools::testing::ToolWindowTest::SetUp();
    netsync::connectTimeSync(form->seam(features), *application, utcClock);
    writeServerList(u"127.0.0.1\r\nntp.nict.jp\r\n");
  }
  void writeServerList(const std::u16string& text) {
    // A fatal assertion in a helper leaves only the helper; the test itself goes on.
    ASSERT_TRUE(base::writeText(appPath("ntp.dat"), text));
  }
  void open(std::function<void(TimeSyncForm&)> script) {
    openWith<TimeSyncForm>(kOpenTimeSync, std::move(script));
  }
  // Types into the focused box one key at a time, as the keyboard does.
  void typeKeys(const std::u16string& keys) {
    // Single keys make the box filter and limit its text after each one, which the port cases
    // below depend on.
    for (char16_t key : keys) host.type(std::u16string(1, key));
  }
  // Selecting the whole text and pressing Backspace empties the box, so the keys are typed into an
  // empty one. The box has to be enabled, that is, no request may be running.
  void replacePort(TimeSyncForm& f, const std::u16string& keys) {
    f.portBox.focus();
    f.portBox.setSelection(0, f.portBox.text().size());
    host.press(ui::key::kBack);
    typeKeys(keys);
  }
  // Asks a responder that never answers, with 現在時 from the keyboard.
  void startWaiting(TimeSyncForm& f) {
    replacePort(f, base::toText(silent.port()));
    f.nowButton.focus();
    host.press(ui::key::kSpace);
    // Waits until the request has really arrived, so what follows runs with a question outstanding
    // and not merely with a pressed button.
    ASSERT_TRUE(silent.awaitRequest().has_value());
    ASSERT_TRUE(f.sntpClock.waiting());
    EXPECT_EQ(f.focused(), &f.cancelButton);
  }
  // Both request buttons follow one rule, so one result stands for the two once they are seen to
  // agree. The check is an EXPECT because a fatal assertion cannot be used in a function that
  // returns a value.
  static bool requestButtonsEnabled(const TimeSyncForm& f) {
    EXPECT_EQ(f.nowButton.enabled(), f.syncButton.enabled());
    return f.nowButton.enabled();
  }
  static void expectIdle(const TimeSyncForm& f) {
    EXPECT_TRUE(f.serverList.enabled());
    EXPECT_TRUE(f.portBox.enabled());
    EXPECT_TRUE(requestButtonsEnabled(f));
    EXPECT_FALSE(f.cancelButton.enabled());
    EXPECT_TRUE(f.exitButton.enabled());
  }
  // A complete report ends its last line with a line break too. That final break adds no empty
  // entry, so a report of five lines gives five items.
  static std::vector<std::u16string> statusLines(const TimeSyncForm& f) {
    const std::u16string& text = f.statusBox.text();
    EXPECT_TRUE(base::endsWith(text, u"\r\n")) << base::toUtf8(text);
    return base::splitLines(text);
  }
  // Presses 更新 against the server at `port`; the status lines it shows.
  std::vector<std::u16string> update(TimeSyncForm& f, std::uint16_t port) {
    replacePort(f, base::toText(port));
    f.syncButton.click();
    // Waiting for any text works only while the box is empty at the start of the request; text
    // left from an earlier one would end the wait at once.
    EXPECT_TRUE(deliverUntil([&] { return !f.statusBox.text().empty(); })) << "no answer";
    return statusLines(f);
  }

  RecordingClock utcClock;
  LoopbackResponder silent;
};

TEST_F(TimeSyncFormTest, F6OpensJisyncWithTheServersOfNtpDat) {
  open([&](TimeSyncForm& f) {
    EXPECT_EQ(f.caption(), u"Jisync");
    EXPECT_EQ(f.serverList.items(), (std::vector<std::u16string>{u"127.0.0.1", u"ntp.nict.jp"}));
    EXPECT_EQ(f.serverList.selectedIndex(), 0);
    EXPECT_EQ(f.portBox.text(), u"123");
    EXPECT_TRUE(f.statusBox.readOnly());
    EXPECT_EQ(f.statusBox.text(), u"");
    expectIdle(f);
    EXPECT_EQ(f.focused(), &f.serverList);
    // Opening speaks once only: the focused list's prompt and its selected server.
    EXPECT_EQ(said(), (std::vector<std::u16string>{u"サーバー名の選択\r\n127.0.0.1"}));

    host.press(ui::key::kTab);
    EXPECT_EQ(lastSaid(), u"ポート番号\r\n123");
    host.press(ui::key::kEscape);  // nothing to cancel: the window closes
    EXPECT_FALSE(host.isOpen(f));
  });
  EXPECT_TRUE(host.messages.empty()) << ui::headless::describe(host.messages);
}

TEST_F(TimeSyncFormTest, WithoutNtpDatAMessageAndTheWindowDoesNotStay) {
  ASSERT_TRUE(base::removeFile(appPath("ntp.dat")));
  // The window is recorded as opened modally, yet it is gone again by the time the key press
  // returns, with the main form active.
  host.press(kOpenTimeSync);
  ASSERT_EQ(host.modalForms, (std::vector<std::u16string>{u"TimeSyncForm"}));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, u"サーバー名データファイルがありません");
  EXPECT_EQ(host.activeForm(), form.get());
}

TEST_F(TimeSyncFormTest, PortBoxTakesDigitsOnlyAndTheButtonsNeedAPortAndAServer) {
  // The box filters characters and length, while the buttons judge the value. "123456" stops at
  // five digits and becomes the valid 12345, but 65536 stays in the box and switches the buttons
  // off. Full-width digits are dropped like letters, and "-5" loses its sign and counts as 5.
  const struct {
    std::u16string keys;  // typed into the emptied box
    std::u16string text;
    bool enabled;
  } cases[] = {
      {u"", u"", false},           {u"0", u"0", false},         {u"00000", u"00000", false},
      {u"1", u"1", true},          {u"65535", u"65535", true},  {u"65536", u"65536", false},
      {u"99999", u"99999", false}, {u"123456", u"12345", true}, {u"12a3", u"123", true},
      {u"abc", u"", false},        {u"-5", u"5", true},         {u"１２", u"", false},
      {u"1 2.3", u"123", true},
  };
  open([&](TimeSyncForm& f) {
    for (const auto& c : cases) {
      replacePort(f, c.keys);
      EXPECT_EQ(f.portBox.text(), c.text) << base::toUtf8(c.keys);
      EXPECT_EQ(requestButtonsEnabled(f), c.enabled) << base::toUtf8(c.keys);
    }
    // A letter typed in the middle goes and leaves the caret where it was.
    replacePort(f, u"1234");
    // The caret stands between 12 and 34. Four digits leave room for one more, so the 9 typed
    // after the rejected x shows where the caret really is: 12934.
    f.portBox.setSelection(2);
    typeKeys(u"x");
    EXPECT_EQ(f.portBox.text(), u"1234");
    EXPECT_EQ(f.portBox.selStart(), 2u);
    typeKeys(u"9");
    EXPECT_EQ(f.portBox.text(), u"12934");

    // The port is still the valid 12934, so the buttons can go off only because no server is
    // selected.
    f.serverList.setSelectedIndex(-1);
    EXPECT_FALSE(requestButtonsEnabled(f));
  });
}

TEST_F(TimeSyncFormTest, CurrentTimeFromARealServerShowsTimeOffsetDelayAndReference) {
  const TimeServer server;
  open([&](TimeSyncForm& f) {
    replacePort(f, base::toText(server.port()));
    f.nowButton.focus();
    host.press(ui::key::kReturn);
    // Nothing has been delivered yet: the controls must switch over within the key press itself,
    // before any answer can arrive.
    EXPECT_FALSE(f.serverList.enabled());
    EXPECT_FALSE(f.portBox.enabled());
    EXPECT_FALSE(f.nowButton.enabled());
    EXPECT_FALSE(f.syncButton.enabled());
    EXPECT_TRUE(f.cancelButton.enabled());
    EXPECT_EQ(f.focused(), &f.cancelButton);
    // Drops what was spoken so far, so that the check at the end sees only the speech caused by
    // the answer.
    said();

    ASSERT_TRUE(deliverUntil([&] { return !f.statusBox.text().empty(); }));
    const std::vector<std::u16string> lines = statusLines(f);
    ASSERT_EQ(lines.size(), 5u) << base::toUtf8(f.statusBox.text());
    EXPECT_EQ(lines[0], u"取得した時刻は以下の通りです");
    EXPECT_TRUE(base::startsWith(lines[1], u"取得した時刻:\t"));
    const std::u16string now = base::dateTimeText(base::dateValueOf(utcClock.now()));
    // The label with its colon and tab takes 8 characters, and the 10 after it are the date. The
    // time of day is left out because it moves on between the answer and this reading.
    EXPECT_EQ(lines[1].substr(8, 10), now.substr(0, 10)) << "the UTC date";
    // chronyd serves this machine's clock: an offset far under a second.
    EXPECT_TRUE(base::startsWith(lines[2], u"誤差:\t0") || base::startsWith(lines[2], u"誤差:\t-0"))
        << base::toUtf8(lines[2]);
    EXPECT_TRUE(base::endsWith(lines[2], u"秒"));
    EXPECT_TRUE(base::startsWith(lines[3], u"遅延:\t")) << base::toUtf8(lines[3]);
    EXPECT_TRUE(base::endsWith(lines[3], u"秒"));
    EXPECT_EQ(lines[4], u"基準:\t127.127.1.1");
    // The caret ends up behind the last character of the report.
    EXPECT_EQ(f.statusBox.selStart(), f.statusBox.text().size());

    expectIdle(f);
    // The focus left the switched-off "キャンセル" for the status box, which reads it.
    EXPECT_EQ(f.focused(), &f.statusBox);
    EXPECT_EQ(said(), (std::vector<std::u16string>{u"状況\r\n" + f.statusBox.text()}));
  });
  // The recording clock holds a shift only after it has been asked to change.
  EXPECT_FALSE(utcClock.shiftedBy.has_value()) << "現在時 changed the clock";
}

TEST_F(TimeSyncFormTest, UpdateSetsTheClockAndReportsTheOffsetBeforeIt) {
  const TimeServer server;
  open([&](TimeSyncForm& f) {
    const std::vector<std::u16string> lines = update(f, server.port());
    ASSERT_EQ(lines.size(), 5u) << base::toUtf8(f.statusBox.text());
    EXPECT_EQ(lines[0], u"修正後の時刻は以下の通りです");
    EXPECT_TRUE(base::startsWith(lines[1], u"修正後の時刻:\t"));
    EXPECT_TRUE(base::startsWith(lines[2], u"修正前の誤差:\t"));
    EXPECT_TRUE(base::startsWith(lines[3], u"遅延:\t"));
    EXPECT_EQ(lines[4], u"基準:\t127.127.1.1");
    expectIdle(f);
  });
  // Only the presence of a shift is checked, since a server on this same machine gives an offset
  // near zero.
  EXPECT_TRUE(utcClock.shiftedBy.has_value());
}

TEST_F(TimeSyncFormTest, TheOffsetAndDelayOfAServerAheadAreShown) {
  const OffsetTimeServer server(3250ms, 20ms);
  // The clock stands still and moves on 40 ms at each read, so the delay comes out as 0.04 s
  // however fast the machine is. The server's 20 ms is half of that step.
  utcClock.stoppedAt = utcClock.now();
  utcClock.stepPerRead = 40ms;
  open([&](TimeSyncForm& f) {
    const std::vector<std::u16string> lines = update(f, server.port());
    ASSERT_EQ(lines.size(), 5u) << base::toUtf8(f.statusBox.text());
    // 3.250 s, right to the millisecond.
    EXPECT_TRUE(base::startsWith(lines[2], u"修正前の誤差:\t3.25") ||
                base::startsWith(lines[2], u"修正前の誤差:\t3.249"))
        << base::toUtf8(lines[2]);
    EXPECT_EQ(lines[3], u"遅延:\t0.04秒");
  });
  ASSERT_TRUE(utcClock.shiftedBy.has_value());
  // The clock is moved forward by the offset that was shown, 3250 ms, within 1 ms.
  EXPECT_NEAR(static_cast<double>(utcClock.shiftedBy->count()), 3250, 1);
}

TEST_F(TimeSyncFormTest, AClockThatCannotBeSetOrAWrongAnswerIsToldByItsCause) {
  // In the first three cases the answer is good and the clock's outcome picks the text. In the
  // last the clock would accept the change, so the failure can come only from stratum 16, which in
  // NTP means unsynchronized.
  const struct {
    const char* what;
    platform::ClockChange outcome;
    std::uint8_t stratum;
    std::u16string text;
  } cases[] = {
      {"no right", platform::ClockChange::NoRight, 2,
       u"時刻は取得できましたが、時計を変更する権限がないため合わせられませんでした。\r\n"},
      {"declined", platform::ClockChange::Declined, 2,
       u"時計の変更が許可されなかったため、時計を合わせませんでした。\r\n"},
      {"refused by the system", platform::ClockChange::Failed, 2,
       u"時刻は取得できましたが、時計を合わせられませんでした。\r\n"},
      {"stratum 16", platform::ClockChange::Done, 16, u"時間の取得に失敗しました。\r\n"},
  };
  open([&](TimeSyncForm& f) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      utcClock.outcome = c.outcome;
      replacePort(f, base::toText(silent.port()));
      f.syncButton.click();
      const std::optional<SntpPacket> request = silent.awaitRequest();
      ASSERT_TRUE(request.has_value());
      SntpPacket answer = answerTo(*request, utcClock.now());
      // The stratum is the second byte of an SNTP packet.
      answer[1] = c.stratum;
      silent.reply(answer);
      // From the second case on, the box still holds the previous text until the new request
      // empties it. Without that the wait would end at once and the old text would be compared.
      ASSERT_TRUE(deliverUntil([&] { return !f.statusBox.text().empty(); }));
      EXPECT_EQ(f.statusBox.text(), c.text);
      expectIdle(f);
    }
  });
}

TEST_F(TimeSyncFormTest, EscOrTheTimeOutEndsTheWaitWithTheFailureText) {
  const struct {
    const char* how;
    std::function<void(ui::headless::HeadlessHost&)> end;
  } cases[] = {
      {"Esc", [](ui::headless::HeadlessHost& h) { h.press(ui::key::kEscape); }},
      {"no answer in 5 s", [](ui::headless::HeadlessHost& h) { h.advance(5000); }},
  };
  open([&](TimeSyncForm& f) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.how);
      startWaiting(f);
      c.end(host);
      // During a wait Esc presses キャンセル and the window stays, whereas with nothing to cancel the
      // same key closes it.
      EXPECT_TRUE(host.isOpen(f));
      EXPECT_EQ(f.statusBox.text(), u"時間の取得に失敗しました。\r\n");
      // Esc and the time-out leave the same error, hence the same text in the box.
      EXPECT_EQ(f.sntpClock.lastError(), netsync::SntpError::Closed);
      // The second case depends on this too, because it types the port again into the re-enabled
      // box.
      expectIdle(f);
      EXPECT_EQ(f.focused(), &f.statusBox);
    }
  });
}

TEST_F(TimeSyncFormTest, RefusedStartShowsFailedAndChangesNoControl) {
  open([&](TimeSyncForm& f) {
    // A request already outstanding, not started by the window.
    f.sntpClock.setServerName(u"127.0.0.1");
    f.sntpClock.setServerPort(silent.port());
    ASSERT_TRUE(f.sntpClock.start());
    // The control takes no second request while one is outstanding, so the start fails at once.
    // The short text has no line break at its end, which is why statusLines is not used here.
    f.nowButton.click();
    EXPECT_EQ(f.statusBox.text(), u"失敗しました");
    expectIdle(f);
  });
}

TEST_F(TimeSyncFormTest, ClosingWhileWaitingAbandonsTheRequest) {
  open([&](TimeSyncForm& f) {
    startWaiting(f);
    f.exitButton.click();
    EXPECT_FALSE(host.isOpen(f));
    // The form can still be read after closing, since it is a local of the menu handler and lives
    // until showModal returns.
    EXPECT_FALSE(f.sntpClock.waiting());
  });
  // A reported failure would move the focus to the status box, which then speaks its label and
  // text. Silence about 状況 shows that closing does not take that way.
  for (const std::u16string& text : said()) {
    EXPECT_FALSE(base::startsWith(text, u"状況")) << "the failure was read out";
  }
}

}  // namespace
}  // namespace app::netsync::testing
