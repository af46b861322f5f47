/*
 * Shows the lore of the calendar's date and keeps it current. load() sets the date and reads the
 * region files; from then on moved dates, typed dates, the Space key and a new region all end in
 * recompute(), which looks up the region, has loreFieldsFor build the texts, and passes them to
 * show(). The state shared with the region window carries a loaded flag: while it is false, the
 * next focus on the calendar refills the fields.
 */
#include "app/lore/lore_form.h"

#include "app/lore/typed_date.h"
#include "base/numbers.h"
#include "base/text.h"

namespace app::lore {
namespace {

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2050;

}  // namespace

LoreForm::Menu::Menu(ui::MenuItem& bar)
    : operationsMenu(bar.add(u"operationsMenu", u"操作(&f)")),
      switchRegion(operationsMenu.add(u"switchRegion", u"地域の切り替え(&c)")),
      backToSchedule(operationsMenu.add(u"backToSchedule", u"予定表に戻る(&s)")) {}

LoreForm::LoreForm(ui::Host& host, core::Application& app, LoreLibraries& libraries,
                   const base::Date& mainDate)
    : ui::Form(host, u"LoreForm", u"六曜"), app_(app), libraries_(libraries), mainDate_(mainDate) {
  layout();
  for (LabelledField* f : fields()) f->speakOnFocus(app_.speech);

  menu.switchRegion.onClick = [this] { chooseRegion(); };
  menu.backToSchedule.onClick = [this] { close(); };

  closeOnEsc = true;  // no cancel button: Esc anywhere closes the window
  // Keys pressed with Ctrl or Alt are left alone. Return asks for a date and Space goes to today;
  // both are marked handled so that the calendar does not act on them too.
  calendar.onKeyDown = [this](ui::KeyEvent& e) {
    if (e.ctrl || e.alt) return;
    if (e.keyCode == ui::key::kReturn) {
      e.handled = true;
      askDate();
    } else if (e.keyCode == ui::key::kSpace) {
      e.handled = true;
      calendar.setDate(app_.today());
      // Fills the fields whether or not setDate raises onChange.
      recompute();
    }
  };
  // Every other key moves the calendar as it does by itself.
  calendar.onChange = [this] { recompute(); };
  calendar.onGotFocus = [this] { recomputeForNewRegion(); };
}

// The fields in tab order, which the constructor uses to give each its speech. A new field also
// needs a place in layout() and a line in show().
std::array<LabelledField*, 15> LoreForm::fields() {
  return {&imperialYear, &eraYear,    &oldDate,  &sixDayName, &seasonalDays,
          &yearCycle,    &monthCycle, &dayCycle, &moonAge,    &moonrise,
          &moonset,      &sunrise,    &sunset,   &dawn,       &dusk};
}

void LoreForm::layout() {
  width = 560;
  height = 410;
  calendar.setBounds(8, 8, 240, 170);
  // Beside the calendar, one under another.
  int y = 8;
  for (LabelledField* f : {&imperialYear, &eraYear, &oldDate, &sixDayName}) {
    f->setBounds(260, y, 292, 22);
    // A label of 16, a gap of 2 and a box of 22 take 40, which leaves 4 before the next field.
    y += 44;
  }
  seasonalDays.setBounds(8, 186, 544, 96);
  int x = 8;
  for (LabelledField* f : {&yearCycle, &monthCycle, &dayCycle}) {
    f->setBounds(x, 292, 176, 22);
    x += 184;
  }
  x = 8;
  // Seven columns of 70 with gaps of 8 end at 8 + 6 * 78 + 70 = 546, within the window's width of
  // 560.
  for (LabelledField* f : {&moonAge, &moonrise, &moonset, &sunrise, &sunset, &dawn, &dusk}) {
    f->setBounds(x, 340, 70, 22);
    x += 78;
  }
}

void LoreForm::load() {
  // Set before anything else, so that a focus event during loading does not start a recompute
  // before the regions are read.
  state_.loaded = true;
  calendar.setDate(mainDate_);
  state_.regions = readRegionTable(app_.appFile(u"ido.dat"));
  state_.regionIndex = readRegionIndex(app_.appFile(u"idoset.dat"));
  recompute();
}

void LoreForm::recomputeForNewRegion() {
  if (state_.loaded) return;
  // Setting the flag first makes the second of two triggers do nothing: after a region change both
  // the calendar's focus event and chooseRegion() may call this.
  state_.loaded = true;
  recompute();
}

void LoreForm::recompute() {
  const base::Date date = calendar.date();
  const int year = base::yearOf(date);
  if (year < kFirstYear || year > kLastYear) {
    host().messageBox(u"有効範囲：西暦1900～2050年です", ui::Buttons::Ok, ui::Icon::None, u"");
    return;
  }
  const RegionTable* regions = state_.regions ? &*state_.regions : nullptr;
  const int index = state_.regionIndex;
  // The index comes from its own file and may not fit the table, for example 61 with only ten
  // regions. The region is then null, and the sun and moon times show "--:--" while the other
  // fields are still filled.
  const Region* region =
      regions != nullptr && index >= 0 && static_cast<size_t>(index) < regions->size()
          ? &(*regions)[static_cast<size_t>(index)]
          : nullptr;
  show(loreFieldsFor(date, region, libraries_));
  reportLibraryFailures();
}

void LoreForm::show(const LoreFields& f) {
  imperialYear.field.setText(f.imperialYear);
  eraYear.field.setText(f.eraYear);
  oldDate.field.setText(f.oldDate);
  sixDayName.field.setText(f.sixDayName);
  seasonalDays.field.setText(f.seasonalDays);
  yearCycle.field.setText(f.yearCycle);
  monthCycle.field.setText(f.monthCycle);
  dayCycle.field.setText(f.dayCycle);
  moonAge.field.setText(f.moonAge);
  moonrise.field.setText(f.moonrise);
  moonset.field.setText(f.moonset);
  sunrise.field.setText(f.sunrise);
  sunset.field.setText(f.sunset);
  dawn.field.setText(f.dawn);
  dusk.field.setText(f.dusk);
}

// Joins the messages of both libraries, one per line, into a single box. Since recompute() runs
// for each date the user moves to, the flag keeps a missing library from raising the box every
// time. It stays unset while there is nothing to report, so a failure that first appears later is
// still shown.
void LoreForm::reportLibraryFailures() {
  if (failureReported_) return;
  std::u16string text;
  for (const std::u16string* failure : {&libraries_.roku.failure(), &libraries_.koyomi.failure()}) {
    if (!failure->empty()) text += (text.empty() ? u"" : u"\r\n") + *failure;
  }
  if (text.empty()) return;
  failureReported_ = true;  // once while the window is open
  host().messageBox(text, ui::Buttons::Ok, ui::Icon::Error, u"エラー");
}

// Cancelling and entering only blanks both end without a message. Full-width digits are normalized
// before the text is parsed, and a text that gives no date leaves the calendar where it was.
void LoreForm::askDate() {
  const auto answer = host().inputBox(u"移動したい日付を入力してください", u"dayleaf", u"");
  if (!answer) return;
  const std::u16string text = base::trim(base::normalizeDigits(*answer));
  if (text.empty()) return;
  const auto date = typedDate(text, true);
  if (!date) {
    host().messageBox(u"日付が不正です", ui::Buttons::Ok, ui::Icon::None, u"");
    return;
  }
  calendar.setDate(*date);
  recompute();
  app_.speech.speak(base::yearMonthDayText(*date) + base::weekdayName(base::weekdayNumber(*date)));
}

void LoreForm::chooseRegion() {
  // Focus moves to the calendar before the region window opens, so that it is the control that
  // gets the focus back and refills the fields through onGotFocus.
  calendar.focus();
  RegionForm regionForm(host(), app_, state_);
  regionForm.showModal();
  // The calendar has the focus again; a host that does not announce that
  // still gets the new region's times.
  recomputeForNewRegion();
}

}  // namespace app::lore
