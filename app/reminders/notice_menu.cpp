/*
 * Supplies the main window with three callbacks: one reads the notice lists and reports those that
 * could not be read, one composes the box text for a date, and one opens the editor and refreshes
 * panes and box as it closes.
 */
#include "app/reminders/notice_menu.h"

#include "app/kit/settings_messages.h"
#include "app/reminders/notice_editor_form.h"
#include "app/reminders/notice_text.h"

namespace app::reminders {

using core::Flag;

std::u16string noticesBoxText(const core::Application& app, const NoticeTables& notices,
                              const base::Date& date) {
  if (!app.on(Flag::NoticesEnabled)) return u"";
  return dueNoticesText(notices, date, app.holderFolder, !app.on(Flag::NoDateInNoticeText));
}

void connectNotices(const main::MainSeam& mainWindow, core::Application& app,
                    NoticeTables& notices) {
  // The callbacks hold references to the host, the date view, `app` and `notices`, so these must
  // outlive them; the seam itself isn't captured.
  ui::Host& host = mainWindow.host();
  main::DateView& dates = mainWindow.dates;
  mainWindow.features.readNoticeTables = [&host, &notices] {
    for (const std::u16string& path : notices.read()) kit::reportNotRead(host, path);
  };
  mainWindow.features.noticesText = [&app, &notices](const base::Date& date) {
    return noticesBoxText(app, notices, date);
  };
  mainWindow.menu.noticeSettings.onClick = [&host, &dates, &app, &notices] {
    NoticeEditorForm editor(host, app, notices);
    // Before the main window gets the focus back and reads its date.
    editor.onClosing = [&dates] { dates.refreshNotesAndNotices(); };
    editor.showModal();
  };
}

}  // namespace app::reminders
