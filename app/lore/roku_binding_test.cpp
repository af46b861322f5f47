/*
 * Runs RokuBinding against a library file that has Getroku, then against a path that does not
 * exist and a library without the function. The first must give text and an empty failure(), the
 * other two nothing and a reason.
 */
#include "app/lore/roku_binding.h"

#include <gtest/gtest.h>

#include "base/text.h"

namespace app::lore {
namespace {

const std::u16string kRoku = base::fromUtf8(ROKU_FILE);

TEST(RokuBinding, CallsGetrokuWithTheDateFieldAndGivesItsResultAsText) {
  RokuBinding roku(kRoku);
  // The first day of the leap 2nd month of 2023.
  EXPECT_EQ(roku.getroku(base::makeDate(2023, 3, 22)), u"友引閏 02/01");
  // Without the two-byte 閏 a blank fills the twelfth byte: 4 + 1 + 1 + 5 + 1.
  EXPECT_EQ(roku.getroku(base::makeDate(2024, 1, 1)), u"赤口  11/20 ");
  EXPECT_TRUE(roku.failure().empty());
}

TEST(RokuBinding, MissingLibraryFailsWithItsName) {
  RokuBinding roku(u"/nonexistent/libRokudll2.so");
  EXPECT_EQ(roku.getroku(base::makeDate(2024, 1, 1)), std::nullopt);
  EXPECT_NE(roku.failure().find(u"/nonexistent/libRokudll2.so を読み込めません"),
            std::u16string::npos);
}

TEST(RokuBinding, LibraryWithoutTheFunctionFails) {
  RokuBinding roku(base::fromUtf8(KOYOMI1_FILE));
  EXPECT_EQ(roku.getroku(base::makeDate(2024, 1, 1)), std::nullopt);
  EXPECT_NE(roku.failure().find(u"に関数 Getroku がありません"), std::u16string::npos);
}

}  // namespace
}  // namespace app::lore
