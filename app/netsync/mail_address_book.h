// The remembered servers, recipients and senders of the mail window: plain
// text files beside the program, one entry a line, most recently used first.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace app::netsync {

struct AddressBookFile {
  const char16_t* fileName;
  size_t capacity;
};

inline constexpr AddressBookFile kServerBook{u"sbook.dat", 10};
inline constexpr AddressBookFile kRecipientBook{u"ybook.dat", 50};
inline constexpr AddressBookFile kSenderBook{u"mbook.dat", 10};

// The entries of a book file's bytes (ANSI, or UTF-8 after a byte-order
// mark), at most `capacity` of them; lines past it are left out.
std::vector<std::u16string> addressBookEntries(std::string_view bytes, size_t capacity);

// The entries of the file; none when it is missing.
std::vector<std::u16string> readAddressBook(const std::u16string& path, size_t capacity);

// The book after a send with `used`: it goes first, and a full book loses its
// last entry to make room. Entries are not merged: the same address may
// stand twice.
std::vector<std::u16string> withMostRecent(std::vector<std::u16string> entries,
                                           const std::u16string& used, size_t capacity);

}  // namespace app::netsync
