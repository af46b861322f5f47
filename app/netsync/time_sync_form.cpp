/*
 * The window in which the user picks a server and a port and either asks for the time or sets the
 * clock by it. A button click hands the inputs to the SNTP control and switches the window to
 * waiting; one of the control's three events later writes the result and switches it back. The
 * enabling of the buttons follows from the port text, the selected server and whether a request is
 * waiting. Results are also spoken, by moving the focus to the status box.
 */
#include "app/netsync/time_sync_form.h"

#include "app/netsync/seconds_text.h"
#include "app/netsync/server_list.h"
#include "app/tools/focus_speech.h"
#include "base/date_time.h"
#include "base/numbers.h"
#include "base/text.h"

namespace app::netsync {

using tools::controlSpeech;

TimeSyncForm::TimeSyncForm(ui::Host& host, core::Application& app, platform::UtcClock& clock)
    : ui::Form(host, u"TimeSyncForm", u"Jisync"),
      sntpClock(*this, platform::createUdpSocket(), clock),
      app_(app) {
  // The texts are set before the handlers are assigned, so filling the boxes here runs none of
  // them.
  layout();
  portBox.setText(u"123");
  portBox.centred = true;
  portBox.setMaxLength(kPortDigits);
  // Has to be set by hand, as keepDigitsOnly() has not run yet; it is the text that a refused
  // entry falls back to.
  acceptedPort_ = portBox.text();
  statusBox.multiLine = true;
  statusBox.scrollBars = true;
  statusBox.setReadOnly(true);
  // Both stay off until load() has filled the list and applied the enabling rule.
  nowButton.setEnabled(false);
  syncButton.setEnabled(false);
  cancelButton.setEnabled(false);
  cancelButton.isCancel = true;  // Esc cancels a request
  // While idle there is nothing to cancel: Esc closes the window.
  closeOnEsc = true;

  serverList.onChange = [this] { applyEnablingRule(); };
  serverList.onGotFocus = [this] {
    app_.speech.speak(controlSpeech(u"サーバー名の選択", serverList.selectedItem()));
  };
  portBox.onChange = [this] {
    keepDigitsOnly();
    applyEnablingRule();
  };
  portBox.onGotFocus = [this] {
    // Closes the input method so that digits go straight into the box. The plain name host would
    // mean the constructor's parameter here.
    this->host().setInputMethodOpen(portBox, false);
    app_.speech.speak(controlSpeech(portLabel.text(), portBox.text()));
  };
  statusBox.onGotFocus = [this] {
    app_.speech.speak(controlSpeech(statusLabel.text(), statusBox.text()));
  };
  nowButton.onClick = [this] { startRequest(false); };
  syncButton.onClick = [this] { startRequest(true); };
  // Closing a waiting request raises onTimeFailed, so showFailure() resets the window and nothing
  // more is needed here.
  cancelButton.onClick = [this] { sntpClock.close(); };
  exitButton.onClick = [this] { close(); };

  sntpClock.onTime = [this](double nowUtc, double delta, double delay) {
    appendResult(u"取得した時刻は以下の通りです", u"取得した時刻:", nowUtc, u"誤差:", delta, delay);
  };
  sntpClock.onTimeAdjust = [this](double delta, double delay) {
    // This event brings no time of its own, so the time shown is read from the control's clock
    // now.
    appendResult(u"修正後の時刻は以下の通りです", u"修正後の時刻:", sntpClock.localUtc(),
                 u"修正前の誤差:", delta, delay);
  };
  sntpClock.onTimeFailed = [this] { showFailure(); };
}

void TimeSyncForm::layout() {
  width = 400;
  height = 300;
  serverLabel.setBounds(8, 8, 184, 16);
  serverList.setBounds(8, 26, 184, 92);
  portLabel.setBounds(208, 8, 184, 16);
  portBox.setBounds(208, 26, 80, 24);
  statusLabel.setBounds(8, 126, 384, 16);
  statusBox.setBounds(8, 144, 384, 108);
  nowButton.setBounds(8, 262, 88, 28);
  syncButton.setBounds(104, 262, 88, 28);
  cancelButton.setBounds(200, 262, 88, 28);
  exitButton.setBounds(304, 262, 88, 28);
}

void TimeSyncForm::load() {
  // Without a list there is nothing to choose from: the window reports it and closes, and the
  // return keeps the missing list from being used.
  const auto servers = readServerList(app_.appFile(kServerListFile));
  if (!servers) {
    host().messageBox(u"サーバー名データファイルがありません", ui::Buttons::Ok, ui::Icon::None,
                      u"デイリーフ");
    close();
    return;
  }
  for (const std::u16string& server : *servers) serverList.addItem(server);
  serverList.setSelectedIndex(0);
  applyEnablingRule();
}

void TimeSyncForm::closing() {
  // Calling close() on a waiting request would raise onTimeFailed and have showFailure() write
  // into a window that is closing.
  sntpClock.abandon();
}

// Runs on each change of the port text and either remembers it or puts the last accepted one back.
// An empty box is accepted so that the user can clear it; portNumber() then keeps the buttons off.
void TimeSyncForm::keepDigitsOnly() {
  const std::u16string typed = portBox.text();
  if (typed.empty() || (typed.size() <= kPortDigits && base::isAllDigits(typed))) {
    acceptedPort_ = typed;
    return;
  }
  // Anything but a digit is discarded: the box goes back to what it held,
  // the caret to where the refused text began.
  const size_t caret = portBox.selStart();
  // With "12" accepted and "3a" pasted at the end, the text is "123a" and the caret at 4; two
  // characters were added, so the caret returns to 2. The difference is 0 when the new text is not
  // longer, which avoids wrapping below zero.
  const size_t added =
      typed.size() > acceptedPort_.size() ? typed.size() - acceptedPort_.size() : 0;
  portBox.setText(acceptedPort_);
  portBox.setSelection(caret >= added ? caret - added : 0);
}

// The port, or nothing when the text is not a number from 1 to 65535: "0" and "65536" give
// nothing, "0080" gives 80. The length is checked before the conversion so that a long row of
// digits never reaches it.
std::optional<std::uint16_t> TimeSyncForm::portNumber() const {
  const std::u16string& text = portBox.text();
  if (!base::isAllDigits(text) || text.size() > kPortDigits) return std::nullopt;
  const int port = std::stoi(base::toUtf8(text));
  if (port < 1 || port > 65535) return std::nullopt;
  return static_cast<std::uint16_t>(port);
}

void TimeSyncForm::applyEnablingRule() {
  // While a request waits, setWaiting() holds the buttons off, and a change in the list or the box
  // must not turn them on again.
  if (sntpClock.waiting()) return;
  const bool ready = portNumber().has_value() && serverList.selectedIndex() >= 0;
  nowButton.setEnabled(ready);
  syncButton.setEnabled(ready);
}

void TimeSyncForm::startRequest(bool synchronize) {
  const std::optional<std::uint16_t> port = portNumber();
  // Checks the inputs again instead of relying on the buttons being disabled.
  if (!port || serverList.selectedIndex() < 0) return;
  statusBox.setText(u"");
  sntpClock.setServerName(serverList.selectedItem());
  sntpClock.setServerPort(*port);
  // All settings come before start(), because the control ignores changes while it waits.
  sntpClock.setSynchronizing(synchronize);
  if (sntpClock.start()) {
    setWaiting(true);
  } else {
    // A start() that returns false raises no event, so the message has to be written here, and the
    // window never enters the waiting state.
    statusBox.setText(u"失敗しました");
  }
}

void TimeSyncForm::setWaiting(bool waiting) {
  // The focus never stays on a control that is switched off: while waiting
  // it goes to "キャンセル", afterwards from there to the status box, which
  // reads the result.
  ui::Control* focus = focused();
  const bool focusSwitchedOff =
      focus == &serverList || focus == &portBox || focus == &nowButton || focus == &syncButton;
  cancelButton.setEnabled(waiting);
  // "キャンセル" is enabled just before this and the other controls are disabled just after, so the
  // focus passes from one enabled control to another.
  if (waiting && focusSwitchedOff) cancelButton.focus();
  serverList.setEnabled(!waiting);
  portBox.setEnabled(!waiting);
  nowButton.setEnabled(!waiting);
  syncButton.setEnabled(!waiting);
  if (!waiting) {
    // The two buttons were just turned on without a check; this turns them off again if the port
    // or the selection does not allow a request. It takes effect only when the control no longer
    // reports waiting.
    applyEnablingRule();
    if (focus == &cancelButton) statusBox.focus();
  }
}

void TimeSyncForm::appendResult(const std::u16string& heading, const std::u16string& timeLabel,
                                double time, const std::u16string& offsetLabel, double delta,
                                double delay) {
  const std::u16string lines = heading + u"\r\n" + timeLabel + u"\t" + base::dateTimeText(time) +
                               u"\r\n" + offsetLabel + u"\t" + secondsText(delta) + u"秒\r\n" +
                               u"遅延:\t" + secondsText(delay) + u"秒\r\n" + u"基準:\t" +
                               sntpClock.serverReferenceId() + u"\r\n";
  statusBox.setText(statusBox.text() + lines);
  statusBox.setSelection(statusBox.text().size());
  // Comes after the text is complete, because moving the focus to the status box speaks what the
  // box holds at that moment.
  setWaiting(false);
}

// Gives a separate text only where the user can learn something from the cause. Time-out,
// cancelling, socket and sending errors and an unsynchronised server all share the last one.
std::u16string TimeSyncForm::failureText() const {
  switch (sntpClock.lastError()) {
    case SntpError::ClockNotSet:
      switch (sntpClock.clockChange()) {
        case platform::ClockChange::NoRight:
          return u"時刻は取得できましたが、時計を変更する権限がないため合わせられませんでした。";
        case platform::ClockChange::Declined:
          return u"時計の変更が許可されなかったため、時計を合わせませんでした。";
        // Covers ClockChange::Failed.
        default:
          return u"時刻は取得できましたが、時計を合わせられませんでした。";
      }
    case SntpError::ImplausibleAnswer:
      return u"サーバーの答えた時刻が正しくないため、使いませんでした。";
    case SntpError::SlowAnswer:
      return u"サーバーの応答に5秒以上かかり時刻が不正確なため、使いませんでした。";
    default:
      return u"時間の取得に失敗しました。";
  }
}

// Replaces the text instead of adding to it, and does so before the waiting state ends, so that
// the failure is what gets spoken.
void TimeSyncForm::showFailure() {
  statusBox.setText(failureText() + u"\r\n");
  setWaiting(false);
}

}  // namespace app::netsync
