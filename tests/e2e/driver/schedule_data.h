// What a case lays out in a program folder before dayleaf starts (notes of
// the default holder, option.dat), and the dates the notes are named by.
#pragma once

#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "dates.h"

namespace e2e {

// How the calendar reads a date: "2026年 12月 17日 ".
std::string dateReading(const std::chrono::year_month_day& d);

// "1216.txt" (the daily note's name is in dates.h).
std::wstring yearlyNoteName(const std::chrono::year_month_day& d);

// A note file of the default holder, "yorozu", with exactly these bytes.
void writeNote(const std::filesystem::path& programFolder, const std::wstring& name,
               const std::string& bytes);

// option.dat with exactly these flags on (sixteen little-endian 16-bit records).
void writeOptions(const std::filesystem::path& programFolder, std::initializer_list<int> flagsOn);

}  // namespace e2e
