#include "app/netsync/mail_menu.h"

#include <memory>

#include "app/netsync/mail_form.h"

namespace app::netsync {

void connectMail(main::MainForm& form, core::Application& app, std::u16string libraryFile) {
  ui::Host& host = form.host();
  auto library = std::make_shared<SmtpLibrary>(std::move(libraryFile));
  form.menu.sendMail.onClick = [&host, &app, library] {
    MailForm mail(host, app, *library);
    mail.showModal();
  };
}

}  // namespace app::netsync
