/*
 * Builds the main window's menu tree in a single pass and keeps a reference to each item it adds,
 * so that other code can attach handlers without looking items up by name. Control runs from the
 * bar to a top-level menu, then to its entries and submenus, each add call returning the item that
 * the next level is added to. Nothing is connected here: the items get their captions and
 * shortcuts, and click handlers are assigned later through the members. MainForm builds this as a
 * member from its own menu bar, so the references are bound before the body of its constructor
 * runs.
 */
#include "app/main/main_menu.h"

#include "ui/keys.h"

namespace app::main {

using ui::ctrl;
using ui::ctrlShift;
using ui::plain;
using ui::shift;
using ui::key::function;
using ui::key::letter;

// Members are initialised in the order main_menu.h declares them, whatever the order of this list,
// so a parent must be declared above its children. For example, bar.add yields fileMenu,
// fileMenu.add yields phrasesMenu, and phrasesMenu.add yields newPhrase; with newPhrase declared
// first, add would be called through a reference not yet bound. Likewise edit must precede
// countMenu, convertMenu, insertDate and insertTime, which extend the menu that addTextEditMenu
// returns. A new item needs the same place in both files. Chords differ by modifier as well as
// key: function(5) serves calendarLore plain, birthFlowers with Ctrl and alarmSettings with Shift.
MainMenu::MainMenu(ui::MenuItem& bar)
    : fileMenu(bar.add(u"fileMenu", u"ファイル(&F)")),
      save(fileMenu.add(u"save", u"ファイルにセーブ(&S)", plain(function(2)))),
      deleteSchedule(fileMenu.add(u"deleteSchedule", u"削除(&D)", ctrl(letter('D')))),
      deleteDatedSchedules(
          fileMenu.add(u"deleteDatedSchedules", u"指定した予定表を削除(&l)", ctrl(letter('L')))),
      insertFile(fileMenu.add(u"insertFile", u"ファイルの挿入(&I)", ctrl(letter('I')))),
      phrasesMenu(fileMenu.add(u"phrasesMenu", u"定型文(&p)")),
      newPhrase(phrasesMenu.add(u"newPhrase", u"新規作成(&n)")),
      callPhrase(phrasesMenu.add(u"callPhrase", u"呼び出し(&c)")),
      backup(fileMenu.add(u"backup", u"データのバックアップ(&b)")),
      exportCalendar(fileMenu.add(u"exportCalendar", u"iCalendar に書き出す")),
      importCalendar(fileMenu.add(u"importCalendar", u"iCalendar から取り込む")),
      externalEdit(fileMenu.add(u"externalEdit", u"外部エディタで編集(&E)", ctrl(letter('E')))),
      sendMail(fileMenu.add(u"sendMail", u"編集内容をsmtpで送信(&m)", plain(function(4)))),
      toCalendar(fileMenu.add(u"toCalendar", u"カレンダーへ移動(&k)", ctrl(letter('K')))),
      tagJump(fileMenu.add(u"tagJump", u"タグジャンプ(&t)", ctrl(letter('T')))),
      newHolder(fileMenu.add(u"newHolder", u"ホルダの作成(&n)")),
      renameHolder(fileMenu.add(u"renameHolder", u"ホルダ名の変更(&r)")),
      deleteHolder(fileMenu.add(u"deleteHolder", u"ホルダの削除(&c)")),
      exit(fileMenu.add(u"exit", u"終了(&X)")),

      edit(kit::addTextEditMenu(bar)),
      countMenu(edit.menu.add(u"countMenu", u"文字数の読み上げ(&y)")),
      countAll(countMenu.add(u"countAll", u"全文字数の読み上げ(&y)", ctrl(letter('Y')))),
      // Ctrl+P belongs to the character count up to the caret, the command
      // used while writing; the start-program setting is reached by its menu.
      countToCaret(countMenu.add(u"countToCaret", u"カーソル位置までの文字数の読み上げ(&k)",
                                 ctrl(letter('P')))),
      convertMenu(edit.menu.add(u"convertMenu", u"指定文字変換(&f)")),
      toFullWidth(convertMenu.add(u"toFullWidth", u"半角文字を全角文字に変換(&g)")),
      toHiragana(convertMenu.add(u"toHiragana", u"全角カタカナをひらがなに変換(&h)")),
      toKatakana(convertMenu.add(u"toKatakana", u"ひらがなを全角カタカナに変換(&k)")),
      toHalfWidth(convertMenu.add(u"toHalfWidth", u"半角文字に変換(n)")),
      toLowerCase(convertMenu.add(u"toLowerCase", u"小文字に変換(&s)")),
      toUpperCase(convertMenu.add(u"toUpperCase", u"大文字に変換(&u)")),
      insertDate(edit.menu.add(u"insertDate", u"日付の挿入(&D)")),
      insertTime(edit.menu.add(u"insertTime", u"時間の挿入(&t)")),

      searchMenu(bar.add(u"searchMenu", u"検索(&S)")),
      search(searchMenu.add(u"search", u"検索(&F)", plain(function(3)))),
      searchNext(searchMenu.add(u"searchNext", u"次を検索(&N)")),
      searchPrevious(searchMenu.add(u"searchPrevious", u"前を検索(&P)")),
      jumpToLine(searchMenu.add(u"jumpToLine", u"指定行にジャンプ(&j)", ctrl(letter('J')))),

      optionsMenu(bar.add(u"optionsMenu", u"オプション(&O)")),
      settingsMenu(optionsMenu.add(u"settingsMenu", u"設定(&s)")),
      environmentSettings(settingsMenu.add(u"environmentSettings", u"環境設定(&K)", shift(function(9)))),
      startTimeSetting(
          settingsMenu.add(u"startTimeSetting", u"起動時間の設定(&t)", shift(function(6)))),
      readingTimeSetting(settingsMenu.add(u"readingTimeSetting", u"読み上げ秒数の設定")),
      alarmSettings(
          settingsMenu.add(u"alarmSettings", u"アラームとタイマー設定(&l)", shift(function(5)))),
      noticeSettings(
          settingsMenu.add(u"noticeSettings", u"お知らせ日付の設定と編集(&s)", shift(function(4)))),
      anniversarySettings(
          settingsMenu.add(u"anniversarySettings", u"記念日設定(&b)", shift(function(3)))),
      exitProgramSetting(settingsMenu.add(u"exitProgramSetting", u"起動プログラムを指定")),
      deleteDummyFiles(optionsMenu.add(u"deleteDummyFiles", u"ダミーファイルの削除(&d)")),
      makeShortcut(optionsMenu.add(u"makeShortcut", u"ショートカットの作成(&c)")),
      calendarLore(optionsMenu.add(u"calendarLore", u"旧暦の参照(&r)", plain(function(5)))),
      birthFlowers(optionsMenu.add(u"birthFlowers", u"誕生花の参照(&b)", ctrl(function(5)))),
      memo(optionsMenu.add(u"memo", u"ちょう簡易メモ帳(&m)", ctrl(letter('M')))),
      accountBook(optionsMenu.add(u"accountBook", u"簡易家計簿(&k)", plain(function(7)))),
      postalFees(optionsMenu.add(u"postalFees", u"郵便料金計算(&y)", ctrl(function(9)))),
      calculator(optionsMenu.add(u"calculator", u"簡易電卓(&c)", shift(function(7)))),
      batteryCheck(optionsMenu.add(u"batteryCheck", u"バッテリーチェック(&b)", ctrl(function(7)))),
      timeSync(optionsMenu.add(u"timeSync", u"時刻の調整(&n)", plain(function(6)))),
      taskMenu(optionsMenu.add(u"taskMenu", u"タスク(&t)")),
      showWindow(taskMenu.add(u"showWindow", u"フォームの表示(&h)", ctrlShift(function(8)))),
      stayInTray(taskMenu.add(u"stayInTray", u"タスクに常駐(&j)", shift(function(8)))),
      scriptMenu(optionsMenu.add(u"scriptMenu", u"スクリプト(&f)")),
      newScript(scriptMenu.add(u"newScript", u"スクリプトの作成(&m)")),
      runScript(scriptMenu.add(u"runScript", u"スクリプトを選択して実行(&r)")),
      readLinePosition(optionsMenu.add(u"readLinePosition", u"行位置読み(&y)", plain(function(9)))),
      announcerOfTheMonth(optionsMenu.add(u"announcerOfTheMonth", u"今月の女子アナ(&j)")),

      helpMenu(bar.add(u"helpMenu", u"ヘルプ(&H)")),
      manual(helpMenu.add(u"manual", u"オンラインマニュアル(&M)", plain(function(1)))),
      version(helpMenu.add(u"version", u"バージョン情報(&V)")),
      homePage(helpMenu.add(u"homePage", u"よろずのページへ(&p)")) {
  // The item starts hidden whatever files exist, because this constructor checks none; it appears
  // only after a later setVisible(true). It is still added to optionsMenu like its neighbours, so
  // the reference is valid and a handler can be attached while it is hidden. The call belongs in
  // the body, where every member is already bound.
  announcerOfTheMonth.setVisible(false);
}

}  // namespace app::main
