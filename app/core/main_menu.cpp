/*
 * Fills an empty menu bar with the main window's whole menu tree. add() returns the new item,
 * which is kept as a parent where a submenu follows and otherwise dropped. The item names tie the
 * tree to the rest of the program: the window looks items up by name after this has run and
 * attaches the click handlers then, so nothing here carries out a command.
 */
#include "app/core/main_menu.h"

#include "ui/keys.h"

namespace app {

using namespace ui;
using namespace ui::key;

// Only adds and never looks for existing entries, so it is meant to run once for each bar. Every
// submenu is filled before its parent gets its next item; keeping that order avoids relying on a
// reference while the parent's list grows.
void buildMainMenu(MenuItem& bar) {
  MenuItem& file = bar.add(u"mnufile", u"ファイル(&F)");
  // MainForm::connectEvents() looks this name up, as it does the calendar, exit, select-all,
  // insert-date and two count items. Renaming one here alone makes menuItem() throw
  // std::logic_error while the window is being built.
  file.add(u"mnusave", u"ファイルにセーブ(&S)", plain(function(2)));
  file.add(u"mnudelete", u"削除(&D)", ctrl(letter('D')));
  file.add(u"mnudeletedated", u"指定した予定表を削除(&l)", ctrl(letter('L')));
  file.add(u"mnuinsertfile", u"ファイルの挿入(&I)", ctrl(letter('I')));
  MenuItem& phrases = file.add(u"mnuteikei", u"定型文(&p)");
  phrases.add(u"mnuteikeinew", u"新規作成(&n)");
  phrases.add(u"mnuteikeicall", u"呼び出し(&c)");
  file.add(u"mnubackup", u"データのバックアップ(&b)");
  file.add(u"mnuexternaledit", u"外部エディタで編集(&E)", ctrl(letter('E')));
  file.add(u"mnusmtp", u"編集内容をsmtpで送信(&m)", plain(function(4)));
  file.add(u"mnucalendar", u"カレンダーへ移動(&k)", ctrl(letter('K')));
  file.add(u"mnutagjump", u"タグジャンプ(&t)", ctrl(letter('T')));
  file.add(u"mnuholdernew", u"ホルダの作成(&n)");
  file.add(u"mnuholderrename", u"ホルダ名の変更(&r)");
  file.add(u"mnuholderdelete", u"ホルダの削除(&c)");
  file.add(u"mnuexit", u"終了(&X)");

  MenuItem& edit = bar.add(u"mnuedit", u"編集(&E)");
  edit.add(u"mnuselectall", u"全て選択(&a)", ctrl(letter('A')));
  // Undo and the clipboard items pass no shortcut, so the tree claims no key for them.
  edit.add(u"mnuundo", u"元に戻す(&U)");
  edit.addSeparator();
  edit.add(u"mnucut", u"切り取り(&X)");
  edit.add(u"mnucopy", u"ｺﾋﾟｰ(&C)");
  edit.add(u"mnupaste", u"貼り付け(&P)");
  MenuItem& count = edit.add(u"mnucount", u"文字数の読み上げ(&y)");
  count.add(u"mnucountall", u"全文字数の読み上げ(&y)", ctrl(letter('Y')));
  // Ctrl+P belongs to the character count up to the caret, the command used
  // while writing; the start-program setting is reached through its menu.
  count.add(u"mnucountcaret", u"カーソル位置までの文字数の読み上げ(&k)", ctrl(letter('P')));
  MenuItem& convert = edit.add(u"mnuconvert", u"指定文字変換(&f)");
  convert.add(u"mnuzenkaku", u"半角文字を全角文字に変換(&g)");
  convert.add(u"mnuhiragana", u"全角カタカナをひらがなに変換(&h)");
  convert.add(u"mnukatakana", u"ひらがなを全角カタカナに変換(&k)");
  convert.add(u"mnuhankaku", u"半角文字に変換(n)");
  convert.add(u"mnulower", u"小文字に変換(&s)");
  convert.add(u"mnuupper", u"大文字に変換(&u)");
  edit.add(u"mnuinsertdate", u"日付の挿入(&D)");
  edit.add(u"mnuinserttime", u"時間の挿入(&t)");

  MenuItem& search = bar.add(u"mnusearch", u"検索(&S)");
  search.add(u"mnusearchbox", u"検索(&F)", plain(function(3)));
  search.add(u"mnusearchnext", u"次を検索(&N)");
  search.add(u"mnusearchprev", u"前を検索(&P)");
  search.add(u"mnujumpline", u"指定行にジャンプ(&j)", ctrl(letter('J')));

  MenuItem& options = bar.add(u"mnuoption", u"オプション(&O)");
  MenuItem& settings = options.add(u"mnusettings", u"設定(&s)");
  // Function keys are shared between commands by modifier: F5 alone, with Shift and with Ctrl
  // opens three different items. No combination occurs twice in the tree, so check a new one
  // against all the menus, not just its own.
  settings.add(u"mnuenvironment", u"環境設定(&K)", shift(function(9)));
  settings.add(u"mnustarttime", u"起動時間の設定(&t)", shift(function(6)));
  settings.add(u"mnureadtime", u"読み上げ秒数の設定");
  settings.add(u"mnualarm", u"アラームとタイマー設定(&l)", shift(function(5)));
  settings.add(u"mnunotice", u"お知らせ日付の設定と編集(&s)", shift(function(4)));
  settings.add(u"mnuanniversary", u"記念日設定(&b)", shift(function(3)));
  settings.add(u"mnuexitprogram", u"起動プログラムを指定");
  options.add(u"mnudummy", u"ダミーファイルの削除(&d)");
  options.add(u"mnushortcut", u"ショートカットの作成(&c)");
  options.add(u"mnukyureki", u"旧暦の参照(&r)", plain(function(5)));
  options.add(u"mnubirthflower", u"誕生花の参照(&b)", ctrl(function(5)));
  options.add(u"mnumemo", u"ちょう簡易メモ帳(&m)", ctrl(letter('M')));
  options.add(u"mnumoney", u"簡易家計簿(&k)", plain(function(7)));
  options.add(u"mnuyoubin", u"郵便料金計算(&y)", ctrl(function(9)));
  options.add(u"mnucalc", u"簡易電卓(&c)", shift(function(7)));
  options.add(u"mnubattery", u"バッテリーチェック(&b)", ctrl(function(7)));
  options.add(u"mnutimesync", u"時刻の調整(&n)", plain(function(6)));
  MenuItem& task = options.add(u"mnutask", u"タスク(&t)");
  task.add(u"mnushowform", u"フォームの表示(&h)", ctrlShift(function(8)));
  task.add(u"mnutray", u"タスクに常駐(&j)", shift(function(8)));
  MenuItem& script = options.add(u"mnuscript", u"スクリプト(&f)");
  script.add(u"mnuscriptnew", u"スクリプトの作成(&m)");
  script.add(u"mnuscriptrun", u"スクリプトを選択して実行(&r)");
  options.add(u"mnulinepos", u"行位置読み(&y)", plain(function(9)));
  // Created hidden rather than left out, so that MainForm::load() can find it by name and show it
  // when joshiana.dat exists.
  options.add(u"mnujoshiana", u"今月の女子アナ(&j)").setVisible(false);

  MenuItem& help = bar.add(u"mnuhelp", u"ヘルプ(&H)");
  help.add(u"mnumanual", u"オンラインマニュアル(&M)", plain(function(1)));
  help.add(u"mnuversion", u"バージョン情報(&V)");
  help.add(u"mnuhomepage", u"よろずのページへ(&p)");
}

}  // namespace app
