// Finding records by a keyword, and the keyword list in search_histry.dat.
#include "app/accounts/record_search.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/accounts/record_line.h"
#include "app/accounts/search_keywords.h"
#include "base/files.h"
#include "base/text.h"

namespace app::accounts {
namespace {

// "食費" is the category of records 1 and 3 only, so searches starting on one of them show that the
// start record itself is not examined. The start 9 lies past the end; going backward it reaches
// record 3 first, whose amount 1200 contains "00".
TEST(RecordSearchTest, FindsForwardsOrBackwardsInOneFieldOrInAll) {
  const RecordTable records = parseRecords(
      u"昼食,食費,2024/05/01,850\r\n電車,交通,2024/05/02,200\r\nＡランチ,食費,2024/05/03,1200\r\n");
  const auto forward = SearchDirection::Forward;
  const auto backward = SearchDirection::Backward;
  const struct {
    size_t from;
    SearchDirection direction;
    std::u16string keyword;
    SearchField field;
    std::optional<size_t> found;
  } cases[] = {
      {0, forward, u"食費", 2, 1},
      {1, forward, u"食費", 2, 3},
      {3, forward, u"食費", 2, std::nullopt},  // from the last record: no wrapping
      {3, backward, u"食費", 2, 1},
      {1, backward, u"食費", 2, std::nullopt},
      {1, forward, u"食費", 1, std::nullopt},
      {0, forward, u"85", 4, 1},
      {0, forward, u"85", std::nullopt, 1},  // all fields: the amount 850
      {1, forward, u"05/03", std::nullopt, 3},
      {1, forward, u"A", std::nullopt, std::nullopt},  // full and half width differ
      {9, backward, u"00", 4, 3},
      {2, forward, u"ランチ", 1, 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(findRecord(records, c.from, c.direction, c.keyword, c.field), c.found)
        << base::toUtf8(c.keyword) << " from " << c.from;
  }
}

// Gives each test a folder of its own, named after the test, so that the tests do not share a
// keyword file.
class SearchKeywordListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("dayleaf_keywords_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that was broken off may have left its folder; the tests rely on starting without a
    // file.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::u16string path() const { return base::fromPath(folder_ / "search_histry.dat"); }
  // Call this only once the file exists, because the result of the read is dereferenced unchecked.
  std::u16string fileText() const { return base::decodeText(*base::readBytes(path())); }

  std::filesystem::path folder_;
};

TEST_F(SearchKeywordListTest, KeepsAnEmptyFirstLineThenTheKeywordsOldestFirst) {
  SearchKeywordList list(path());
  list.read();
  EXPECT_TRUE(list.keywords().empty()) << "no file yet";
  list.add(u"食費");
  // Equal to the newest keyword, so it adds no line. The later "食費" is stored again because "電車"
  // stands between.
  list.add(u"食費");
  list.add(u"電車");
  list.add(u"食費");
  EXPECT_EQ(fileText(), u"\r\n食費\r\n電車\r\n食費\r\n") << "only the newest is not repeated";

  // A second list on the same path shows that the empty first line is not read back as a keyword.
  SearchKeywordList again(path());
  again.read();
  EXPECT_EQ(again.keywords(), list.keywords());
}

TEST_F(SearchKeywordListTest, HoldsTheNewestHundred) {
  std::u16string text = u"\r\n\r\n";
  // Each number is followed by an empty line. Those must not count as keywords, so of 1 to 105 the
  // last hundred, 6 to 105, remain.
  for (int i = 1; i <= 105; ++i) text += base::toText(i) + u"\r\n\r\n";
  ASSERT_TRUE(base::writeText(path(), text));
  SearchKeywordList list(path());
  list.read();
  ASSERT_EQ(list.keywords().size(), 100u);
  EXPECT_EQ(list.keywords().front(), u"6");
  EXPECT_EQ(list.keywords().back(), u"105");

  // The list is full, so "6" has to go: 7 to 105 are 99 keywords, and the new one makes 100.
  list.add(u"新しい");
  ASSERT_EQ(list.keywords().size(), 100u);
  EXPECT_EQ(list.keywords().front(), u"7") << "the 101st keyword drops the oldest";
  // The file must be trimmed as well, not just the list in memory.
  EXPECT_EQ(parseSearchKeywords(fileText()), list.keywords());
}

}  // namespace
}  // namespace app::accounts
