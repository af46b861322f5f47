// The settings window "環境設定" (Shift+F9): the sixteen option switches, the
// external editor, the automatic-saving interval and the way the program
// speaks. "設定" stores them and the main window follows them at once.
#pragma once

#include <array>

#include "app/core/application.h"
#include "app/main/main_form.h"
#include "ui/form.h"

namespace app::main {

class OptionsForm : public ui::Form {
 public:
  OptionsForm(ui::Host& host, core::Application& app, MainForm& main);

  void load() override;
  void closing() override;

  // Controls in tab order, each text box after its label.
  ui::CheckBox writeDateCheck{*this, u"writeDateCheck", u"予定表に日付を書き込む"};
  ui::CheckBox exitAfterStartCheck{*this, u"exitAfterStartCheck", u"起動オプション時に終了する"};
  ui::CheckBox everyStartCheck{*this, u"everyStartCheck",
                               u"起動オプションは２回目以降も有効とする"};
  ui::CheckBox externalEditorCheck{*this, u"externalEditorCheck", u"外部エディタを使用する"};
  ui::Label editorNameLabel{*this, u"editorNameLabel", u"エディタ名"};
  ui::TextBox editorNameBox{*this, u"editorNameBox"};
  ui::CheckBox inputMethodCheck{*this, u"inputMethodCheck", u"日本語入力を制御する"};
  ui::CheckBox speakOnFocusCheck{*this, u"speakOnFocusCheck",
                                 u"フォーカス移動時には内容を読み上げる"};
  ui::CheckBox noticesCheck{*this, u"noticesCheck", u"お知らせ日付の設定を有効にする"};
  ui::CheckBox askSaveOnExitCheck{*this, u"askSaveOnExitCheck", u"終了時には保存メッセージを出す"};
  ui::CheckBox askSaveOnMoveCheck{*this, u"askSaveOnMoveCheck",
                                  u"カレンダー移動時には保存メッセージを出す"};
  ui::CheckBox holderListCheck{*this, u"holderListCheck",
                               u"リスト選択でのホルダ切り替えを有効にする"};
  ui::CheckBox anniversariesCheck{*this, u"anniversariesCheck", u"記念日設定を有効にする"};
  ui::CheckBox noDateInNoticesCheck{*this, u"noDateInNoticesCheck",
                                    u"お知らせ予定に日付は書き込まない"};
  ui::CheckBox sendingCheck{*this, u"sendingCheck", u"送信機能を利用する"};
  ui::CheckBox returnToCalendarCheck{*this, u"returnToCalendarCheck", u"保存後はカレンダーに戻る"};
  ui::CheckBox autoSaveCheck{*this, u"autoSaveCheck", u"自動保存する"};
  ui::Label autoSaveLabel{*this, u"autoSaveLabel", u"自動保存秒数"};
  ui::TextBox autoSaveBox{*this, u"autoSaveBox"};
  ui::CheckBox runProgramsCheck{*this, u"runProgramsCheck", u"終了時に指定プログラムを起動させる"};
  ui::Label speechLabel{*this, u"speechLabel", u"読み上げ方法"};
  ui::ComboBox speechList{*this, u"speechList"};
  ui::Button setButton{*this, u"setButton", u"設定"};
  ui::Button cancelButton{*this, u"cancelButton", u"キャンセル"};

  // The check box of a flag.
  ui::CheckBox& checkBox(core::Flag flag);
  // "設定": stores everything and lets the main window follow.
  void applySettings();

 private:
  void layout();
  void storeFlags();
  void storeEditorName();
  void storeAutoSave();
  void storeSpeechRoute();

  core::Application& app_;
  MainForm& main_;
  std::array<ui::CheckBox*, core::kFlagCount> checks_;
};

}  // namespace app::main
