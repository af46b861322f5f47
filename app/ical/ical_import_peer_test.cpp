// A file written by ical.js's own generator, imported into the daily notes.
#include <gtest/gtest.h>

#include "app/ical/ical_peer.h"
#include "app/ical/import_fixture.h"

namespace app::ical {
namespace {

using base::makeDate;

TEST(IcalImportPeer, AFileFromIcalJsLandsInTheDailyNotesLineByLine) {
  reminders::testing::TestFolder folder;
  const std::u16string file = folder.app + u"generated.ics";
  testing::runPeerScript("generate_calendar.cjs", testing::quoted(base::toPath(file)));
  const auto bytes = base::readBytes(file);
  ASSERT_TRUE(bytes);
  const auto outcome =
      testing::importInto(folder.holder, *bytes, makeDate(2024, 6, 1), makeDate(2024, 12, 31));
  EXPECT_EQ(outcome.added, 8u);
  const testing::Notes expected = {
      // 12:00 in Berlin in summer (UTC+2) is 19:00 in Japan.
      {"20240603.txt", {"19:00–20:30 ベルリンの昼食会", "Café Einstein, Unter den Linden"}},
      {"20240605.txt",
       {"08:15–09:45 "
        "四半期の振り返りと来期の計画についての長い打ち合わせ（資料は共有フォルダにあります）",
        "議題: 予算; 人員, 日程\\確認", "二行目"}},
      {"20240606.txt", {"09:00–09:30 朝会"}},
      {"20240612.txt", {"終日 第二水曜の清掃"}},
      {"20240613.txt", {"09:00–09:30 朝会"}},
      {"20240620.txt", {"09:00–09:30 朝会"}},
      // 10 July is excluded; the rule ends with September.
      {"20240814.txt", {"終日 第二水曜の清掃"}},
      {"20240911.txt", {"終日 第二水曜の清掃"}},
  };
  EXPECT_EQ(testing::notesIn(folder.holder), expected);
}

}  // namespace
}  // namespace app::ical
