// Lines imported from a text file or from the clipboard: which are taken, how
// they are stored, and that each stored line reads back as its record.
#include "app/accounts/record_import.h"

#include <gtest/gtest.h>

#include "app/accounts/record_line.h"
#include "base/text.h"

namespace app::accounts {
namespace {

struct LineCase {
  std::u16string line;
  std::u16string stored;  // the line as it goes to the data file; empty: skipped
};

// Imports each line alone and checks what is stored and that the record is
// what that stored line reads as.
void expectLines(ImportedRecords (*import)(std::u16string_view, size_t),
                 std::initializer_list<LineCase> cases) {
  for (const auto& c : cases) {
    const ImportedRecords imported = import(c.line, kMaxRecords);
    // Adds the line to the message of a failure below, since all cases run in one loop.
    SCOPED_TRACE(base::toUtf8(c.line));
    if (c.stored.empty()) {
      EXPECT_TRUE(imported.records.empty());
      EXPECT_EQ(imported.block, u"");
      continue;
    }
    // An ASSERT, because records[0] must not be read when nothing was imported. It leaves the
    // helper, so the cases after a failing one are not run.
    ASSERT_EQ(imported.records.size(), 1u);
    EXPECT_EQ(imported.block, c.stored + u"\r\n");
    // Ties the import to the reader of the data file: the record in memory must equal what the
    // stored line gives later, the rounded amount included.
    EXPECT_EQ(imported.records[0], parseRecordLine(c.stored));
  }
}

// Marked dates are rewritten, numeric ones keep their spelling, and the fifth field "メモ" is
// dropped. At the 32-bit limits, -2147483648 is still taken while 2147483648 is one too many.
TEST(RecordImportTest, FileLinesNeedFourFieldsADateAndAnAmountThatTheFileCanKeep) {
  expectLines(importFileText,
              {
                  {u"昼食,食費,2024年5月1日,850", u"昼食,食費,2024/05/01,850"},
                  {u"電車,交通,2024/5/2,200", u"電車,交通,2024/5/2,200"},
                  {u"本,書籍,2024年5月3日(金),1500,メモ", u"本,書籍,2024/05/03,1500"},
                  {u"本,書籍,05-03-2024,12.5", u"本,書籍,05-03-2024,12.5"},
                  {u"返金,雑費,2024.5.4,-2147483648", u"返金,雑費,2024.5.4,-2147483648"},
                  {u",食費,2024/5/2,1", u""},
                  {u"昼食,,2024/5/2,1", u""},
                  {u"昼食,食費,,1", u""},
                  {u"昼食,食費,2024/5/2", u""},
                  {u"昼食,食費,5月1日,1", u""},
                  {u"昼食,食費,2024/2/30,1", u""},
                  {u"昼食,食費,2024/5/2,", u""},
                  {u"昼食,食費,2024/5/2,850円", u""},
                  {u"昼食,食費,2024/5/2,2147483648", u""},
                  {u"昼食,食費,2024/5/2,８５０", u""},  // the file would read 0
              });
}

// The marked date that a file import would rewrite is skipped here, and a fifth field and a
// trailing comma stay in the stored line. The amount -2147483649 is one below the 32-bit minimum.
TEST(RecordImportTest, ClipboardLinesTakeOnlyNumericDatesAndKeepEveryField) {
  expectLines(importClipboardText,
              {
                  {u"昼食,食費,2024年5月1日,850", u""},
                  {u"電車,交通,2024/5/2,200", u"電車,交通,2024/5/2,200"},
                  {u"本,書籍,2024-05-03,1500,メモ,", u"本,書籍,2024-05-03,1500,メモ,"},
                  {u"昼食,,2024/5/2,1", u""},
                  {u"昼食,食費,2024/5/2,x", u""},
                  {u"昼食,食費,2024/5/2,-2147483649", u""},
              });
}

// The second line of the third text would be accepted alone; the comma at the very start of the
// text rules it out.
TEST(RecordImportTest, TheClipboardNeedsACommaAfterItsFirstCharacter) {
  for (const char16_t* text :
       {u"", u"電車", u",電車,交通,2024/5/2,200\r\n電車,交通,2024/5/2,200"}) {
    EXPECT_TRUE(importClipboardText(text, kMaxRecords).records.empty()) << base::toUtf8(text);
  }
}

TEST(RecordImportTest, EveryLineEndSeparatesLinesAndEmptyLinesAreSkipped) {
  const std::u16string text = u"a,x,2024/5/1,1\r\n\r\nb,x,2024/5/2,2\nbad\rc,x,2024/5/3,3";
  // The text mixes CR LF, LF and CR, and "bad" has a single field. The other lines have four
  // fields and a numeric date, so both importers must build the same block.
  for (auto import : {importFileText, importClipboardText}) {
    const ImportedRecords imported = import(text, kMaxRecords);
    EXPECT_EQ(imported.block, u"a,x,2024/5/1,1\r\nb,x,2024/5/2,2\r\nc,x,2024/5/3,3\r\n");
    EXPECT_EQ(imported.records, parseRecords(imported.block));
  }
}

TEST(RecordImportTest, NoMoreRecordsThanTheSideHasRoomFor) {
  const std::u16string text = u"a,x,2024/5/1,1\r\nb,x,2024/5/2,2\r\nskipped\r\n";
  const ImportedRecords one = importFileText(text, 1);
  EXPECT_EQ(one.block, u"a,x,2024/5/1,1\r\n");
  EXPECT_TRUE(one.leftOver);
  // Room for two takes both records, and the remaining line fails the checks, so nothing counts as
  // left over.
  EXPECT_FALSE(importFileText(text, 2).leftOver);
  // With no room at all, the first acceptable line already sets the mark.
  EXPECT_TRUE(importClipboardText(text, 0).leftOver);
}

}  // namespace
}  // namespace app::accounts
