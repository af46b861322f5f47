// The five panes of the main window, the note file each shows for a date,
// and the next date on which a note file applies.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/dates.h"

namespace app::core {

// The panes in their order on the screen, each holding one kind of note.
enum class Pane { Daily, Yearly, Monthly, Weekly, NthWeekday };
inline constexpr std::array<Pane, 5> kPanes = {Pane::Daily, Pane::Yearly, Pane::Monthly,
                                               Pane::Weekly, Pane::NthWeekday};
constexpr size_t paneIndex(Pane pane) {
  return static_cast<size_t>(pane);
}

// "sunday.txt" ... "saturday.txt" with their historical capitalisation, for
// weekday 1-7; empty text for any other number.
std::u16string weeklyNoteFileName(int weekday);

// For list position 1-35 (第1日曜日 ... 第5土曜日): "k<week> <weekday>.txt".
std::u16string nthWeekdayNoteFileName(int position);

// The file name of a pane's note for a date: "20010731.txt", "0731.txt",
// "31.txt", "Tuesday.txt", "k5 3.txt".
std::u16string noteFileName(Pane pane, const base::Date& date);

// A note file's text as a pane shows it: each line followed by CR LF;
// nothing when the file cannot be read.
std::optional<std::u16string> readNoteText(std::u16string_view path);

// The first date from `today` on (today included) on which the note file
// applies; nothing for a name of no known shape.
std::optional<base::Date> nextDateOfNoteFile(std::u16string_view fileName, const base::Date& today);

}  // namespace app::core
