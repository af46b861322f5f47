// The export read back by ical.js: every kind of note, and every
// anniversary, falls on exactly the dates on which dayleaf shows it, from
// 2020 to 2040.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>

#include "app/ical/book_export.h"
#include "app/ical/ical_peer.h"
#include "app/ical/note_events.h"
#include "app/ical/reminder_events.h"
#include "app/reminders/anniversary_text.h"
#include "app/reminders/notice_test_folder.h"
#include "base/files.h"
#include "base/text.h"

namespace app::ical {
namespace {

using base::makeDate;
using Occurrences = std::set<std::pair<std::string, std::string>>;  // UID, yyyymmdd

// Also the first date of the export and of the expansion by ical.js. The script's arguments repeat
// both dates as text, so a change here must be made there too.
const base::Date kFirst = makeDate(2020, 1, 1);
const base::Date kLast = makeDate(2040, 12, 31);

// Names chosen for the awkward dates: the leap day, the ends of months that lack a 29th, 30th or
// 31st, and the turn of the year.
std::vector<std::u16string> everyKindOfNote() {
  std::vector<std::u16string> names = {
      u"20200101.txt", u"20240229.txt", u"20311231.txt", u"20400615.txt",             // daily
      u"0229.txt",     u"0101.txt",     u"1231.txt",     u"0731.txt",                 // yearly
      u"31.txt",       u"30.txt",       u"29.txt",       u"01.txt",       u"15.txt",  // monthly
  };
  for (int weekday = 1; weekday <= 7; ++weekday) {
    names.push_back(core::weeklyNoteFileName(weekday));
    // The number passed runs through the weekdays of week 1, then week 2 and so on: weekday 3 of
    // week 5 is (5 - 1) * 7 + 3 = 31. A fifth week is missing in many months, which the rule must
    // respect.
    for (int week : {1, 2, 5})
      names.push_back(core::nthWeekdayNoteFileName((week - 1) * 7 + weekday));
  }
  names.push_back(u"k3 4.txt");
  names.push_back(u"k4 6.txt");
  return names;
}

// The order matters: shownByDayleaf pairs the record at an index with the exported event at the
// same index to find its UID.
const std::vector<reminders::AnniversaryRecord> kAnniversaries = {
    {u"田中", u"さん", u"1980/02/29", u"歳のお誕生日です"},
    {u"佐藤", u"", u"1990/05/07", u"回目の結婚記念日です"},
    {u"母の日", u"", u"*05-2-1", u""},
    {u"五週目", u"", u"*09-5-2", u""},
};

// What dayleaf itself shows: the notes the main window loads for each date
// and the anniversaries it announces.
Occurrences shownByDayleaf(const std::set<std::u16string>& notes) {
  Occurrences shown;
  const auto anniversaryUids = anniversaryEvents(kAnniversaries, kFirst);
  // Asks day by day, both ends included, instead of using any recurrence rule, so the expectation
  // is independent of the rules under test.
  for (base::Date d = kFirst; d <= kLast; d = base::addDays(d, 1)) {
    const std::string date = base::toUtf8(base::formatCompact(d));
    // The UID is built with the holder name the exported notes belong to; another name would make
    // every note differ.
    for (core::Pane pane : core::kPanes) {
      const std::u16string name = core::noteFileName(pane, d);
      if (notes.contains(name)) shown.emplace(base::toUtf8(noteUid(u"yorozu", name)), date);
    }
    for (size_t i = 0; i < kAnniversaries.size(); ++i) {
      // One record is passed at a time, so that text which is not empty can be credited to that
      // record's UID.
      if (!reminders::dueAnniversariesText({kAnniversaries[i]}, d).empty()) {
        shown.emplace(base::toUtf8(anniversaryUids[i].uid), date);
      }
    }
  }
  return shown;
}

// Expects one occurrence per line, UID and date parted by a tab. A line without a tab becomes a
// pair of the whole line twice, which then shows up among the extra ones.
Occurrences readByIcalJs(const std::filesystem::path& file) {
  Occurrences read;
  std::istringstream lines(
      testing::runPeerScript("expand_dates.cjs", testing::quoted(file) + " 20200101 20401231"));
  for (std::string line; std::getline(lines, line);) {
    const size_t tab = line.find('\t');
    read.emplace(line.substr(0, tab), line.substr(tab + 1));
  }
  return read;
}

// Stops after 20 entries, so that a rule wrong for many years does not flood the test output.
std::string listed(const Occurrences& occurrences) {
  std::string text;
  size_t n = 0;
  for (const auto& [uid, date] : occurrences) {
    if (++n > 20) return text + "...";
    text += uid + " " + date + "\n";
  }
  return text;
}

// Writes one note of each name, exports the book once and compares two sets of UID and date in
// both directions, so that a missing date and a surplus one are reported apart.
TEST(IcalExportPeer, IcalJsFindsEveryNoteOnTheDatesDayleafShowsIt) {
  reminders::testing::TestFolder folder;
  std::set<std::u16string> notes;
  for (const auto& name : everyKindOfNote()) {
    ASSERT_TRUE(base::writeText(folder.holder + name, name + u"の予定\r\n二行目\r\n"));
    notes.insert(name);
  }
  core::HolderTable holders(folder.app, folder.app + u"script" + base::kPathSeparator);
  reminders::NoticeTables notices(folder.app);
  // Alarms ride along in the events ical.js reads.
  ASSERT_EQ(notices.add(reminders::NoteKind::Daily,
                        reminders::dailyNotice(base::makeDate(2024, 2, 29), 3)),
            reminders::NoticeTables::AddResult::Added);
  ASSERT_EQ(notices.add(reminders::NoteKind::Weekly, reminders::weeklyNotice(6, 1)),
            reminders::NoticeTables::AddResult::Added);
  const std::u16string file = folder.app + u"予定表.ics";
  const auto result =
      exportBook(holders, notices, kAnniversaries, kFirst, "20200101T000000Z", file);
  // One holder gives exactly one file, the one named.
  ASSERT_EQ(result.written, std::vector<std::u16string>{file});

  const Occurrences expected = shownByDayleaf(notes);
  const Occurrences read = readByIcalJs(base::toPath(file));
  Occurrences missing, extra;
  std::set_difference(expected.begin(), expected.end(), read.begin(), read.end(),
                      std::inserter(missing, missing.end()));
  std::set_difference(read.begin(), read.end(), expected.begin(), expected.end(),
                      std::inserter(extra, extra.end()));
  EXPECT_TRUE(missing.empty()) << "shown by dayleaf, not by ical.js:\n" << listed(missing);
  EXPECT_TRUE(extra.empty()) << "shown by ical.js, not by dayleaf:\n" << listed(extra);
  // Two empty sets would agree as well. The 21 years have 7671 days, so this asks for more than
  // one entry a day on average.
  EXPECT_GT(expected.size(), 10000u);
}

}  // namespace
}  // namespace app::ical
