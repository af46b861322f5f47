#include "app/main/menu_commands.h"
#include "app/core/settings_files.h"
#include "base/files.h"
#include "base/text.h"
#include "platform/shell.h"
#include "ui/keys.h"

namespace app::main {

namespace {

constexpr char16_t kTitle[] = u"デイリーフ";

ui::Control& controlAt(MainForm& form, FocusPlace place) {
  switch (place) {
    case FocusPlace::Calendar:
      return form.calendar;
    case FocusPlace::HolderList:
      return form.holderList;
    case FocusPlace::NoticesBox:
      return form.noticesBox;
    default:
      return form.paneBox(*form.lastPane());
  }
}

void showMainWindow(MainForm& form) {
  form.host().setFormVisible(form, true);
}

void reportNotStarted(ui::Host& host, const std::u16string& what) {
  host.messageBox(what + u"を起動できませんでした", ui::Buttons::Ok, ui::Icon::Error, u"エラー");
}

// "タスクに常駐(&j)": the icon brings the window back.
void stayInNotificationArea(MainForm& form, core::Application& app) {
  form.host().addTrayIcon(form, kTitle, [&form](ui::TrayButton) { showMainWindow(form); });
  app.speech.speak(u"常駐しました");
  form.host().setFormVisible(form, false);
}

// "ショートカットの作成(&c)": startreg.exe beside the program, waited for
// while the windows keep working.
void runStartupSetup(MainForm& form, core::Application& app) {
  ui::Host& host = form.host();
  const std::u16string program = app.appFile(u"startreg.exe");
  host.setFormVisible(form, false);
  const auto running =
      app.programs->startWatched(platform::quotedArgument(program), platform::WindowShow::Normal);
  if (running) host.waitUntil([&running] { return running->finished(); });
  showMainWindow(form);
  if (!running) reportNotStarted(host, program);
}

// "時刻の調整(&n)": the first line of tprog.dat, when it names a program that
// starts; otherwise the time-sync window.
void adjustTime(core::Application& app, const std::function<void()>& timeSyncWindow) {
  const auto command = core::firstLine(app.appFile(u"tprog.dat"));
  if (command && !base::trim(*command).empty() &&
      app.programs->start(*command, platform::WindowShow::Minimized)) {
    return;
  }
  if (timeSyncWindow) timeSyncWindow();
}

// "オンラインマニュアル(&M)": dayleaf.txt beside the program, in the external
// editor when it is chosen, else in the program the system opens it with.
void openManual(MainForm& form, core::Application& app) {
  const std::u16string manual = app.appFile(u"dayleaf.txt");
  if (!base::fileExists(manual)) {
    form.host().messageBox(manual + u"が見つかりません", ui::Buttons::Ok, ui::Icon::Error,
                           u"エラー");
    return;
  }
  const bool external = app.on(core::Flag::UseExternalEditor) && !app.externalEditor.empty();
  const bool started =
      external ? app.programs->start(app.externalEditor + u" " + platform::quotedArgument(manual),
                                     platform::WindowShow::Minimized)
               : app.openInEditor(manual);
  if (!started) reportNotStarted(form.host(), external ? app.externalEditor : manual);
}

// "よろずのページへ(&p)": the address in homepage.dat; only a web address is
// handed to the system.
void openHomePage(MainForm& form, core::Application& app, const AddressOpener& openAddress) {
  const auto line = core::firstLine(app.appFile(u"homepage.dat"));
  const std::u16string address = line ? base::trim(*line) : u"";
  const std::u16string lower = base::asciiLower(address);
  if (!lower.starts_with(u"http://") && !lower.starts_with(u"https://")) {
    form.host().messageBox(
        u"ホームページのアドレスが設定されていません。homepage.dat に "
        u"http:// または https:// で始まるアドレスを書いて下さい",
        ui::Buttons::Ok, ui::Icon::Information, kTitle);
    return;
  }
  if (!openAddress(address, app.appFolder)) reportNotStarted(form.host(), address);
}

}  // namespace

void connectTaskMenu(MainForm& form, core::Application& app, AddressOpener openAddress) {
  MainMenu& menu = form.menu;
  menu.stayInTray.onClick = [&form, &app] { stayInNotificationArea(form, app); };
  menu.showWindow.onClick = [&form] {
    showMainWindow(form);
    controlAt(form, form.focusPlace()).focus();
  };
  // Ctrl+Shift+G shows the window too; other keys go on as before.
  auto previous = form.onKeyDown;
  form.onKeyDown = [&form, previous](ui::KeyEvent& e) {
    if (e.chord() == ui::ctrlShift(ui::key::letter('G'))) {
      showMainWindow(form);
      e.handled = true;
      return;
    }
    if (previous) previous(e);
  };
  menu.makeShortcut.onClick = [&form, &app] { runStartupSetup(form, app); };
  menu.timeSync.onClick = [&app, window = menu.timeSync.onClick] { adjustTime(app, window); };
  menu.manual.onClick = [&form, &app] { openManual(form, app); };
  menu.version.onClick = [&form] {
    form.host().messageBox(u"VERSION 0.60 ", ui::Buttons::Ok, ui::Icon::None, kTitle);
  };
  menu.homePage.onClick = [&form, &app, openAddress = std::move(openAddress)] {
    openHomePage(form, app, openAddress);
  };
}

}  // namespace app::main
