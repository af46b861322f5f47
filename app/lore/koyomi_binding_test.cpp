/*
 * Runs the binding against real shared libraries whose paths the build passes in as macros: one
 * with the expected functions, one with other exports, and a path that does not exist. Results are
 * compared exactly, since the binding must pass them on unchanged.
 */
#include "app/lore/koyomi_binding.h"

#include <gtest/gtest.h>

#include "base/text.h"

namespace app::lore {
namespace {

// Paths of the libraries built beside this test.
const std::u16string kKoyomi1 = base::fromUtf8(KOYOMI1_FILE);
const std::u16string kKoyomi3 = base::fromUtf8(KOYOMI3_FILE);

// The expected name has the Linux form, so this case holds for such a build only.
TEST(Koyomi1Binding, DefaultFileNameIsTheLibrarysOwn) {
  EXPECT_EQ(platform::sharedLibraryFileName(u"koyomi1"), u"libkoyomi1.so");
}

TEST(Koyomi1Binding, CallsTheLibraryAndPassesItsResultsOn) {
  Koyomi1Binding koyomi(kKoyomi1);
  EXPECT_EQ(koyomi.setset(35.66, 139.74, 0.0, 2024, 2, 4), 3.0174365498971225);  // 立春
  // This second setset moves the library to 2024-01-01, and the sun, moon and moon age values
  // below belong to that date.
  EXPECT_EQ(koyomi.setset(35.66, 139.74, 0.0, 2024, 1, 1), 27.0);
  EXPECT_EQ(koyomi.sun(1), 6840.1181302255209);
  EXPECT_EQ(koyomi.moon(1), 21503.077985106225);
  EXPECT_EQ(koyomi.geturei(12), 19.1);
  EXPECT_EQ(koyomi.sun(6), 999999.999);
  EXPECT_TRUE(koyomi.failure().empty());
}

TEST(Koyomi1Binding, MissingLibraryFailsEveryCallWithItsName) {
  Koyomi1Binding koyomi(u"/nonexistent/libkoyomi1.so");
  EXPECT_EQ(koyomi.setset(35.66, 139.74, 0.0, 2024, 1, 1), std::nullopt);
  EXPECT_NE(koyomi.failure().find(u"/nonexistent/libkoyomi1.so を読み込めません"),
            std::u16string::npos);
  EXPECT_EQ(koyomi.geturei(12), std::nullopt);
  EXPECT_EQ(koyomi.moon(1), std::nullopt);
  EXPECT_EQ(koyomi.sun(1), std::nullopt);
  EXPECT_FALSE(koyomi.failure().empty());
}

TEST(Koyomi1Binding, LibraryWithoutTheFunctionsFails) {
  Koyomi1Binding koyomi(kKoyomi3);  // koyomi3 exports other names
  EXPECT_EQ(koyomi.sun(1), std::nullopt);
  // The message names setset although sun was called, because bind() looks up all the functions
  // and setset comes first.
  EXPECT_NE(koyomi.failure().find(u"に関数 setset がありません"), std::u16string::npos);
}

}  // namespace
}  // namespace app::lore
