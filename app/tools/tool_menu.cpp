/*
 * Assigns the click handlers that open the tool windows. Most come from opens(), which builds a
 * window on the click, shows it modally and destroys it on return, so a reopened tool starts from
 * a new object. The backup handler is written out because it has to question its window after it
 * closes.
 */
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
  // Holds references, not copies: the objects passed to opens() must outlive the handler.
  return [&arguments...] {
    Window window(arguments...);
    window.showModal();
  };
}

}  // namespace

void connectTools(const main::MainSeam& mainWindow, core::Application& app) {
  ui::Host& host = mainWindow.host();
  mainWindow.menu.calculator.onClick = opens<CalculatorForm>(host, app);
  mainWindow.menu.postalFees.onClick = opens<PostalForm>(host, app);
  mainWindow.menu.memo.onClick = opens<MemoForm>(host, app);
  mainWindow.features.openNewPhrase = opens<NewPhraseForm>(host, app);
  mainWindow.features.openPhraseList = opens<PhraseListForm>(host, app, mainWindow.panes);
  mainWindow.menu.batteryCheck.onClick = opens<BatteryForm>(host, app);
  mainWindow.menu.newScript.onClick = opens<ScriptEditorForm>(host, app);
  mainWindow.menu.runScript.onClick = opens<ScriptRunnerForm>(host, app);
  // endWithoutSaving is copied into the handler, which therefore does not need mainWindow itself
  // to live on after connectTools() returns.
  mainWindow.menu.backup.onClick = [&host, &app, endProgram = mainWindow.endWithoutSaving] {
    BackupForm backup(host, app);
    backup.showModal();
    // A copy back replaces the program's own files: the program ends at once.
    if (backup.programToEnd()) endProgram();
  };
}

}  // namespace app::tools
