/*
 * Runs isSafeFileName over one table of accepted and refused names. Harmless names that resemble
 * refused ones, such as "console", "com10" and ".hidden", stand beside the real cases, so a rule
 * made too broad fails as well as one made too narrow.
 */
#include "base/file_names.h"

#include <gtest/gtest.h>

#include <string>

#include "base/text.h"

namespace base {
namespace {

TEST(FileNames, OnlyNamesOfOneEntryInsideTheFolderAreSafe) {
  // One unit over the limit; the row with 255 units must still pass.
  const std::u16string tooLong(256, u'a');
  struct Case {
    std::u16string name;
    bool safe;
  } cases[] = {
      {u"仕事", true},
      {u"A B", true},
      {u"script", true},
      {u".hidden", true},
      {u"con.txt.bak", false},
      {u"console", true},
      {u"com10", true},
      {std::u16string(255, u'a'), true},
      {u"", false},
      {u".", false},
      {u"..", false},
      {u"..\\up", false},
      {u"../up", false},
      {u"a/b", false},
      {u"a\\b", false},
      {u"C:", false},
      {u"C:\\Windows", false},
      {u"\\\\server\\share", false},
      {u"a*", false},
      {u"a?", false},
      {u"<a>", false},
      {u"a|b", false},
      {u"\"a\"", false},
      {u"a\tb", false},
      {u"a\r\nb", false},
      {u"trailing.", false},
      {u"trailing ", false},
      {u"CON", false},
      {u"con", false},
      {u"Nul.txt", false},
      {u"aux ", false},
      {u"COM1", false},
      {u"lpt9.log", false},
      {u"COM\u00B9", false},
      {tooLong, false},
  };
  // The name is printed on failure, since the rows share this one check.
  for (const auto& c : cases) EXPECT_EQ(isSafeFileName(c.name), c.safe) << toUtf8(c.name);
}

}  // namespace
}  // namespace base
