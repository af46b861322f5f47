/*
 * Loads the C maths library, present on a glibc system, to check look-up, error texts and the
 * moving of the handle.
 */
#include "platform/shared_library.h"

#include <gtest/gtest.h>

#include <utility>

#include "base/text.h"

namespace platform {
namespace {

using CosFn = double (*)(double);

TEST(SharedLibrary, FileNameOfTheSystem) {
  EXPECT_EQ(sharedLibraryFileName(u"koyomi1"), u"libkoyomi1.so");
}

TEST(SharedLibrary, LoadsAndFindsAFunctionByName) {
  SharedLibrary library;
  ASSERT_TRUE(library.load(u"libm.so.6")) << base::toUtf8(library.error());
  EXPECT_TRUE(library.loaded());
  // dlsym yields an untyped address; the cast must match the real signature of cos, or the call
  // below is undefined.
  const auto cosine = reinterpret_cast<CosFn>(library.symbol("cos"));
  ASSERT_NE(cosine, nullptr);
  EXPECT_EQ(cosine(0.0), 1.0);
  EXPECT_TRUE(library.error().empty());
}

TEST(SharedLibrary, MissingFileIsAFailureWithItsName) {
  SharedLibrary library;
  EXPECT_FALSE(library.load(u"/nonexistent/libnothing.so"));
  EXPECT_FALSE(library.loaded());
  EXPECT_NE(library.error().find(u"libnothing.so"), std::u16string::npos);
  // To glibc's dlsym a null handle means the global search scope, where cos may exist, so a failed
  // load must still yield nullptr here.
  EXPECT_EQ(library.symbol("cos"), nullptr);
}

TEST(SharedLibrary, MissingFunctionIsAFailureWithItsName) {
  SharedLibrary library;
  ASSERT_TRUE(library.load(u"libm.so.6"));
  EXPECT_EQ(library.symbol("no_such_function"), nullptr);
  EXPECT_NE(library.error().find(u"no_such_function"), std::u16string::npos);
}

TEST(SharedLibrary, MovesItsHandle) {
  SharedLibrary first;
  ASSERT_TRUE(first.load(u"libm.so.6"));
  SharedLibrary second = std::move(first);
  // The handle must have one owner, or both destructors would unload it.
  EXPECT_FALSE(first.loaded());  // NOLINT(bugprone-use-after-move): moved-from state is defined
  ASSERT_TRUE(second.loaded());
  EXPECT_NE(second.symbol("cos"), nullptr);
  second.unload();
  EXPECT_FALSE(second.loaded());
}

}  // namespace
}  // namespace platform
