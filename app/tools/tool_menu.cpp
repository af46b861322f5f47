#include "app/tools/tool_menu.h"

#include <functional>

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
namespace {

// A click that shows the window made from these arguments until it closes.
template <typename Window, typename... Arguments>
std::function<void()> opens(Arguments&... arguments) {
  return [&arguments...] {
    Window window(arguments...);
    window.showModal();
  };
}

}  // namespace

void connectTools(main::MainForm& form, main::MainFeatures& features, core::Application& app) {
  ui::Host& host = form.host();
  form.menu.calculator.onClick = opens<CalculatorForm>(host, app);
  form.menu.postalFees.onClick = opens<PostalForm>(host, app);
  form.menu.memo.onClick = opens<MemoForm>(host, app);
  features.openNewPhrase = opens<NewPhraseForm>(host, app);
  features.openPhraseList = opens<PhraseListForm>(host, app, form);
  form.menu.batteryCheck.onClick = opens<BatteryForm>(host, app);
  form.menu.newScript.onClick = opens<ScriptEditorForm>(host, app);
  form.menu.runScript.onClick = opens<ScriptRunnerForm>(host, app);
  form.menu.backup.onClick = [&form, &host, &app] {
    BackupForm backup(host, app);
    backup.showModal();
    // A copy back replaces the program's own files: the program ends at once.
    if (backup.programToEnd()) form.endWithoutSaving();
  };
}

}  // namespace app::tools
