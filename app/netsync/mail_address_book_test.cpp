/*
 * Checks the list functions on literal bytes and lists; the only read from disk is of a path
 * expected to be missing.
 */
#include "app/netsync/mail_address_book.h"

#include <gtest/gtest.h>

namespace app::netsync {
namespace {

TEST(MailAddressBookTest, EntriesUpToTheCapacity) {
  using Lines = std::vector<std::u16string>;
  EXPECT_EQ(addressBookEntries("", 10), Lines{});
  EXPECT_EQ(addressBookEntries("a@x\r\nb@x\nc@x", 10), (Lines{u"a@x", u"b@x", u"c@x"}));
  EXPECT_EQ(addressBookEntries("a\r\nb\r\nc\r\n", 2), (Lines{u"a", u"b"}));
  // The three bytes after the byte-order mark are one UTF-8 character, and the mark itself must
  // not show up in the entry.
  EXPECT_EQ(addressBookEntries("\xEF\xBB\xBF\xE5\xAE\x9B\r\n", 10), Lines{u"宛"});
  EXPECT_EQ(readAddressBook(u"/nonexistent/ybook.dat", 50), Lines{});
}

TEST(MailAddressBookTest, TheUsedEntryGoesFirstAndAFullBookLosesItsLast) {
  using Lines = std::vector<std::u16string>;
  EXPECT_EQ(withMostRecent({}, u"a", 3), Lines{u"a"});
  EXPECT_EQ(withMostRecent({u"b", u"a"}, u"a", 3), (Lines{u"a", u"b", u"a"}));
  EXPECT_EQ(withMostRecent({u"c", u"b", u"a"}, u"d", 3), (Lines{u"d", u"c", u"b"}));
}

}  // namespace
}  // namespace app::netsync
