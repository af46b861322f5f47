// The time-sync window "Jisync": the user picks a time server from ntp.dat,
// asks it for the current time ("現在時") or sets the computer's clock from
// it ("更新"), and reads the obtained time, the offset, the delay and the
// server's reference in the status box.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/core/application.h"
#include "app/netsync/sntp_control.h"
#include "platform/utc_clock.h"
#include "ui/form.h"

namespace app::netsync {

class TimeSyncForm : public ui::Form {
 public:
  static constexpr size_t kPortDigits = 5;

  TimeSyncForm(ui::Host& host, core::Application& app, platform::UtcClock& clock);

  void load() override;
  void closing() override;

  // Controls in tab order, each after its label.
  ui::Label serverLabel{*this, u"serverLabel", u"サーバー名"};
  ui::ListBox serverList{*this, u"serverList"};
  ui::Label portLabel{*this, u"portLabel", u"ポート番号"};
  ui::TextBox portBox{*this, u"portBox"};
  ui::Label statusLabel{*this, u"statusLabel", u"状況"};
  ui::TextBox statusBox{*this, u"statusBox"};
  ui::Button nowButton{*this, u"nowButton", u"現在時"};
  ui::Button syncButton{*this, u"syncButton", u"更新"};
  ui::Button cancelButton{*this, u"cancelButton", u"キャンセル"};
  ui::Button exitButton{*this, u"exitButton", u"終了"};

  SntpControl sntpClock;

  // Asks the selected server for the time; with `synchronize` the clock is
  // set from it.
  void startRequest(bool synchronize);

 private:
  void layout();
  void keepDigitsOnly();
  // The port box as a port number: digits only, 1-65535.
  std::optional<std::uint16_t> portNumber() const;
  void applyEnablingRule();
  void setWaiting(bool waiting);
  void appendResult(const std::u16string& heading, const std::u16string& timeLabel, double time,
                    const std::u16string& offsetLabel, double delta, double delay);
  // What went wrong, naming the cause where the user can act on it.
  std::u16string failureText() const;
  void showFailure();

  core::Application& app_;
  std::u16string acceptedPort_;
};

}  // namespace app::netsync
