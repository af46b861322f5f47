/*
 * Hooks the mail window to a menu item: each click builds a fresh form, and all share one library
 * object owned by the handler.
 */
#include "app/netsync/mail_menu.h"

#include <memory>

#include "app/netsync/mail_form.h"

namespace app::netsync {

void connectMail(const main::MainSeam& mainWindow, core::Application& app,
                 std::u16string libraryFile) {
  ui::Host& host = mainWindow.host();
  auto library = std::make_shared<SmtpLibrary>(std::move(libraryFile));
  mainWindow.menu.sendMail.onClick = [&host, &app, library] {
    MailForm mail(host, app, *library);
    mail.showModal();
  };
}

}  // namespace app::netsync
