#include "app/tools/tool_menu.h"

#include "app/tools/backup_form.h"
#include "app/tools/battery_form.h"
#include "app/tools/calculator_form.h"
#include "app/tools/memo_form.h"
#include "app/tools/new_phrase_form.h"
#include "app/tools/phrase_list_form.h"
#include "app/tools/postal_form.h"
#include "app/tools/script_editor_form.h"
#include "app/tools/script_runner_form.h"

namespace app::tools {

void connectTools(main::MainForm& form, main::MainFeatures& features, core::Application& app) {
  ui::Host& host = form.host();
  form.menu.calculator.onClick = [&host, &app] {
    CalculatorForm calculator(host, app);
    calculator.showModal();
  };
  form.menu.postalFees.onClick = [&host, &app] {
    PostalForm postal(host, app);
    postal.showModal();
  };
  form.menu.memo.onClick = [&host, &app] {
    MemoForm memo(host, app);
    memo.showModal();
  };
  features.openNewPhrase = [&host, &app] {
    NewPhraseForm phrase(host, app);
    phrase.showModal();
  };
  features.openPhraseList = [&host, &app, &form] {
    PhraseListForm phrases(host, app, form);
    phrases.showModal();
  };
  form.menu.batteryCheck.onClick = [&host, &app] {
    BatteryForm battery(host, app);
    battery.showModal();
  };
  form.menu.newScript.onClick = [&host, &app] {
    ScriptEditorForm editor(host, app);
    editor.showModal();
  };
  form.menu.runScript.onClick = [&host, &app] {
    ScriptRunnerForm runner(host, app);
    runner.showModal();
  };
  form.menu.backup.onClick = [&form, &host, &app] {
    BackupForm backup(host, app);
    backup.showModal();
    // A copy back replaces the program's own files: the program ends at once.
    if (backup.programToEnd()) form.endWithoutSaving();
  };
}

}  // namespace app::tools
