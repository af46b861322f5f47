/*
 * Shows a report in an editable text box and connects the menu to saving, editing in another
 * program and speech. The changed mark lives in saving_: the box's change handler sets it, and
 * keepTextBeforeClosing() consults it before the window may close, whether by the menu or the
 * close box. An external edit sends the text through a temporary file and loads it back into the
 * box; closing() deletes that file.
 */
#include "app/accounts/report_form.h"

#include "app/accounts/account_messages.h"
#include "app/kit/text_lines.h"
#include "base/files.h"
#include "base/text.h"

namespace app::accounts {

using ui::ctrl;
using ui::plain;
namespace key = ui::key;

// The references are bound in the order in which the struct declares them, so a menu such as
// fileMenu must be declared before the items added to it.
ReportForm::Menu::Menu(ui::MenuItem& bar)
    : fileMenu(bar.add(u"fileMenu", u"ファイル(&F)")),
      saveAs(fileMenu.add(u"saveAs", u"名前を付けて保存(&S)", plain(key::function(2)))),
      save(fileMenu.add(u"save", u"上書き保存(&S)", ctrl(key::function(2)))),
      backToAccountBook(fileMenu.add(u"backToAccountBook", u"家計簿に戻る(&X)")),
      edit(kit::addTextEditMenu(bar)),
      externalEdit(
          edit.menu.add(u"externalEdit", u"外部エディタで編集(&e)", ctrl(key::letter('E')))),
      readMenu(bar.add(u"readMenu", u"読み上げ(&y)")),
      readLinePosition(
          readMenu.add(u"readLinePosition", u"行位置読み(&y)", plain(key::function(9)))) {}

ReportForm::ReportForm(ui::Host& host, core::Application& app, const std::u16string& title,
                       const std::u16string& text)
    : ui::Form(host, u"ReportForm", title),
      app_(app),
      saving_(reportText, app.speech,
              [this](const std::u16string& path) { showWriteFailure(this->host(), path); }) {
  layout();
  menu.saveAs.onClick = [this] { saveAs(); };
  menu.save.onClick = [this] { overwriteSave(); };
  menu.backToAccountBook.onClick = [this] { leave(); };
  menu.edit.workOn(reportText);
  menu.externalEdit.onClick = [this] { openElsewhere(); };
  menu.readLinePosition.onClick = [this] { speakLinePosition(); };
  heading.setText(title);
  reportText.multiLine = true;
  reportText.scrollBars = true;
  reportText.onChange = [this] { saving_.changed = true; };
  reportText.onGotFocus = [this] {
    saving_.changed = false;
    app_.speech.speak(reportText.text());
  };
  closeOnEsc = true;
  reportText.setText(text);
}

void ReportForm::layout() {
  width = 480;
  height = 360;
  heading.setBounds(8, 8, 464, 16);
  reportText.setBounds(8, 28, 464, 324);
}

void ReportForm::openElsewhere() {
  // The path is stored before the write, so closing() also removes a file that was only partly
  // written.
  temporaryFile_ = core::temporaryFolder() + u"temp.txt";
  // The added CR LF ends the last line. The refill below puts none after the last line, so it does
  // not end up in the box.
  if (!base::writeText(temporaryFile_, reportText.text() + std::u16string(base::kCrLf))) {
    return showWriteFailure(host(), temporaryFile_);
  }
  // A failed start does not end the method: the box is then refilled from the file just written.
  if (!app_.openInEditor(temporaryFile_)) {
    host().messageBox(u"ファイルを開くプログラムを起動できませんでした", ui::Buttons::Ok,
                      ui::Icon::Error, u"エラー");
  }
  // What the file holds now: its lines joined by CR LF, no line end after the last.
  const auto lines = base::readLines(temporaryFile_);
  // The box keeps its text when the file can no longer be read.
  if (!lines) return;
  std::u16string refilled;
  for (size_t i = 0; i < lines->size(); ++i) {
    if (i > 0) refilled += base::kCrLf;
    refilled += (*lines)[i];
  }
  reportText.setText(refilled);
}

void ReportForm::speakLinePosition() {
  // The end of the selection is taken as the position; with nothing selected the length is 0 and
  // selStart() alone counts.
  app_.speech.speak(kit::paddedLineColumnText(
      kit::lineColumnAt(reportText.text(), reportText.selStart() + reportText.selLength())));
}

bool ReportForm::keepTextBeforeClosing() {
  // Evaluated from left to right, so the question appears only for a marked text that differs from
  // textAtLoad_. An answer other than Yes lets the window close without saving.
  if (!saving_.changed || reportText.text() == textAtLoad_ ||
      host().messageBox(u"保存されていないテキストがあります　保存しますか", ui::Buttons::YesNo,
                        ui::Icon::Warning, u"デイリーフ") != ui::Answer::Yes) {
    return true;
  }
  // The window has no file of its own: the last saved one, or a new choice.
  // A choice cancelled or a write that failed keeps the window and its text.
  overwriteSave();
  // overwriteSave() returns no result, so the mark stands in for one: if it is still set, the text
  // was not saved.
  return !saving_.changed;
}

void ReportForm::leave() {
  if (keepTextBeforeClosing()) close();
}

void ReportForm::closing() {
  // The path is empty when the text was never opened elsewhere. A failed removal is ignored and
  // does not hold up the closing.
  if (!temporaryFile_.empty()) (void)base::removeFile(temporaryFile_);
}

}  // namespace app::accounts
