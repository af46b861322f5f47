// What a case lays out in a program folder before dayleaf starts: notes of
// the default holder and option.dat (the dates notes are named by are in
// dates.h).
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>

#include "dates.h"

namespace e2e {

// A note file of the default holder, "yorozu", with exactly these bytes.
void writeNote(const std::filesystem::path& programFolder, const std::wstring& name,
               const std::string& bytes);

// option.dat with exactly these flags on (sixteen little-endian 16-bit records).
void writeOptions(const std::filesystem::path& programFolder, std::initializer_list<int> flagsOn);

}  // namespace e2e
