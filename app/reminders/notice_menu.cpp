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

void connectNotices(main::MainForm& form, main::MainFeatures& features, core::Application& app,
                    NoticeTables& notices) {
  features.readNoticeTables = [&form, &notices] {
    for (const std::u16string& path : notices.read()) kit::reportNotRead(form.host(), path);
  };
  features.noticesText = [&app, &notices](const base::Date& date) {
    return noticesBoxText(app, notices, date);
  };
  form.menu.noticeSettings.onClick = [&form, &app, &notices] {
    NoticeEditorForm editor(form.host(), app, notices);
    // Before the main window gets the focus back and reads its date.
    editor.onClosing = [&form] { form.refreshNotesAndNotices(); };
    editor.showModal();
  };
}

}  // namespace app::reminders
