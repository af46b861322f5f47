/*
 * Wires a text box to its menu, to file saving and to speech. Typing sets saving.changed; closing
 * by any route goes through keepTextBeforeClosing, which reads that flag and may append the text
 * to memo.txt. Saving to a chosen file is left to the saving member.
 */
#include "app/tools/memo_form.h"

#include "app/kit/settings_messages.h"
#include "app/kit/text_lines.h"
#include "app/main/file_insertion.h"
#include "base/files.h"
#include "base/text.h"

namespace app::tools {

using ui::ctrl;
using ui::plain;
namespace key = ui::key;

// References are bound in declaration order, so fileMenu and readMenu must stay declared before
// the items added to them.
MemoForm::Menu::Menu(ui::MenuItem& bar)
    : fileMenu(bar.add(u"fileMenu", u"ファイル(&F)")),
      saveAs(fileMenu.add(u"saveAs", u"名前を付けて保存(&S)", plain(key::function(2)))),
      save(fileMenu.add(u"save", u"上書き保存(&S)", ctrl(key::function(2)))),
      insertFile(fileMenu.add(u"insertFile", u"ファイルの挿入(&I)", ctrl(key::letter('I')))),
      backToSchedule(fileMenu.add(u"backToSchedule", u"予定表に戻る(&X)")),
      edit(kit::addTextEditMenu(bar)),
      readMenu(bar.add(u"readMenu", u"読み上げ(&y)")),
      readLinePosition(
          readMenu.add(u"readLinePosition", u"行位置読み(&y)", plain(key::function(9)))) {}

MemoForm::MemoForm(ui::Host& host, core::Application& app)
    : ui::Form(host, u"MemoForm", u"ちょう簡易メモ帳"),
      saving(memoText, app.speech,
             [this](const std::u16string& path) { kit::reportNotStored(this->host(), path); }),
      app_(app) {
  layout();
  menu.saveAs.onClick = [this] { saving.saveAs(); };
  menu.save.onClick = [this] { saving.overwriteSave(); };
  menu.insertFile.onClick = [this] { insertFile(); };
  menu.backToSchedule.onClick = [this] { leave(); };
  menu.edit.workOn(memoText);
  menu.readLinePosition.onClick = [this] { speakLinePosition(); };
  memoText.multiLine = true;
  memoText.scrollBars = true;
  memoText.onChange = [this] { saving.changed = true; };
  closeOnEsc = true;
}

void MemoForm::load() {
  if (app_.on(core::Flag::ControlImeInput)) host().setInputMethodOpen(memoText, true);
}

void MemoForm::layout() {
  width = 480;
  height = 320;
  memoText.setBounds(0, 0, 480, 320);
}

void MemoForm::insertFile() {
  ui::FileDialogOptions options;
  options.fileName = saving.fileName();  // shown, but an insertion never changes it
  main::insertChosenFile(host(), memoText, options);
}

void MemoForm::speakLinePosition() {
  // Measures from the end of a selection: start 1 and length 4 give offset 5.
  app_.speech.speak(kit::paddedLineColumnText(
      kit::lineColumnAt(memoText.text(), memoText.selStart() + memoText.selLength())));
}

bool MemoForm::keepTextBeforeClosing() {
  // The flag is tested first, so unchanged text closes without a question. No also returns true,
  // and the text is dropped.
  if (!saving.changed ||
      host().messageBox(u"保存されていないテキストがあります　保存しますか", ui::Buttons::YesNo,
                        ui::Icon::Warning, u"デイリーフ") != ui::Answer::Yes) {
    return true;
  }
  const std::u16string memoFile = app_.appFile(u"memo.txt");
  // The closing CR LF makes the next kept text start on its own line.
  if (!base::appendText(memoFile, memoText.text() + std::u16string(base::kCrLf))) {
    kit::reportNotStored(host(), memoFile);
    return false;
  }
  // With the flag cleared, a second call neither asks nor appends again.
  saving.changed = false;
  return true;
}

void MemoForm::leave() {
  if (keepTextBeforeClosing()) close();
}

}  // namespace app::tools
