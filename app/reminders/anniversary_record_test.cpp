/*
 * Checks the pure text functions behind an anniversary record, with no file involved. A typed date
 * is tested for its shape and then for the field it yields, a record is taken from line to fields
 * and back, and the stored field is turned into the list entry and the editing text. A field that
 * is neither a date nor a rule goes through the last two unchanged.
 */
#include "app/reminders/anniversary_record.h"

#include <gtest/gtest.h>

#include "base/text.h"

namespace app::reminders {
namespace {

// Shape and field are separate answers: "19800230" has the shape of a date but yields no field. A
// rule needs seven characters in all, not two digits for the month, so "*5-02-1" passes and
// "*5-2-1" does not.
TEST(AnniversaryRecord, TypedDatesBecomeDateFieldsOrAreRefused) {
  struct Case {
    std::u16string typed;
    bool shape;                           // eight digits or a rule
    std::optional<std::u16string> field;  // what is stored
  } cases[] = {
      {u"19800507", true, u"1980/05/07"}, {u"19800229", true, u"1980/02/29"},
      {u"19800230", true, std::nullopt},  // 30 February
      {u"19811301", true, std::nullopt},  {u"00000101", true, std::nullopt},
      {u"*05-2-1", true, u"*05-2-1"},     {u"*12-5-7", true, u"*12-5-7"},
      {u"*5-02-1", true, u"*5-02-1"},     {u"*13-2-1", false, std::nullopt},
      {u"*05-6-1", false, std::nullopt},  {u"*05-2-8", false, std::nullopt},
      {u"*05-0-1", false, std::nullopt},  {u"*05-2-1x", false, std::nullopt},
      {u"*05+2+1", false, std::nullopt},  {u"*5-2-1", false, std::nullopt},
      {u"1980/5/7", false, std::nullopt}, {u"1980057", false, std::nullopt},
      {u"", false, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(hasAnniversaryDateShape(c.typed), c.shape) << base::toUtf8(c.typed);
    EXPECT_EQ(anniversaryDateField(c.typed), c.field) << base::toUtf8(c.typed);
  }
}

TEST(AnniversaryRecord, LinesSplitAtCommasAndTypedCommasBecomeFullWidth) {
  EXPECT_EQ(splitAnniversaryLine(u"田中,さん,1980/05/07,歳のお誕生日です"),
            (AnniversaryRecord{u"田中", u"さん", u"1980/05/07", u"歳のお誕生日です"}));
  EXPECT_EQ(splitAnniversaryLine(u"母,,*05-2-1,"),
            (AnniversaryRecord{u"母", u"", u"*05-2-1", u""}));

  const AnniversaryRecord typed =
      typedAnniversary(u"山田,花子", u"様,", u"1990/01/02", u"回目の,記念日です");
  EXPECT_EQ(typed,
            (AnniversaryRecord{u"山田，花子", u"様，", u"1990/01/02", u"回目の，記念日です"}));
  EXPECT_EQ(anniversaryLine(typed), u"山田，花子,様，,1990/01/02,回目の，記念日です");
  // Holds only because the typed commas were widened; a plain comma in the name would move every
  // later field by one.
  EXPECT_EQ(splitAnniversaryLine(anniversaryLine(typed)), typed);
}

TEST(AnniversaryRecord, ListEntriesAndTheDateForEditing) {
  const AnniversaryRecord tanaka{u"田中", u"さん", u"1980/05/07", u"歳のお誕生日です"};
  const AnniversaryRecord mother{u"母", u"", u"*05-2-1", u""};
  // The date is neither a calendar date nor a rule, as a line edited by hand could hold.
  const AnniversaryRecord damaged{u"謎", u"", u"いつか", u"x"};
  EXPECT_EQ(anniversaryListEntry(tanaka), u"田中さん5月7日コメント: 歳のお誕生日です");
  EXPECT_EQ(anniversaryListEntry(mother), u"母5月の第2日曜日コメント: ");
  EXPECT_EQ(anniversaryListEntry(damaged), u"謎いつかコメント: x");
  EXPECT_EQ(anniversaryDateForEditing(tanaka.date), u"19800507");
  EXPECT_EQ(anniversaryDateForEditing(mother.date), u"*05-2-1");
  EXPECT_EQ(anniversaryDateForEditing(damaged.date), u"いつか");
}

}  // namespace
}  // namespace app::reminders
