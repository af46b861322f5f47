// A notice: "bring this note to my attention so many days before its date".
// One record per line of the kind's list file, five fields joined by commas:
//   when,target,noteFile,whenText,targetText
//
//   kind         when              target          noteFile      whenText         targetText
//   daily        notice yyyymmdd   yyyymmdd        target.txt    2024年5月4日     2024年5月7日
//   yearly       days as typed     mmdd            target.txt    3日前            5月7日
//   monthly      days as typed     dd              target.txt    3日前            7日
//   weekly       notice weekday    target weekday  sunday.txt…   木曜日           日曜日
//   nth-weekday  days as typed     n w (2 digits)  k<n> <w>.txt  3日前            第2日曜日
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "app/core/note_files.h"
#include "base/dates.h"

namespace app::reminders {

// The five kinds of note, in the order of the main window's panes.
using NoteKind = core::Pane;
inline constexpr auto kNoteKinds = core::kPanes;

// What belongs to each kind of notice.
struct NoticeKindInfo {
  const char16_t* name;      // in the editor's kind list: "予定表"
  const char16_t* fileName;  // the list file in the program's folder: "yotei.dat"
  size_t capacity;           // records its table holds
  const char16_t* kindWord;  // in a heading: "の予定を"
};
const NoticeKindInfo& kindInfo(NoteKind kind);

struct NoticeRecord {
  std::u16string when;
  std::u16string target;
  std::u16string noteFile;
  std::u16string whenText;
  std::u16string targetText;
  bool operator==(const NoticeRecord&) const = default;
};

// Splits a list line: each field runs to the next comma; when no comma is
// left, the rest of the line stands for every remaining field. A fifth comma
// and what follows it are ignored.
NoticeRecord splitNoticeLine(std::u16string_view line);
// The record as its list line (without the line end).
std::u16string noticeLine(const NoticeRecord& record);

// "5月12日の年別を3日前にお知らせ".
std::u16string noticeHeading(NoteKind kind, const NoticeRecord& record);

// The days count of a notice: the integer part of the typed number, when it
// is a number from 1 to 32767 (larger counts are beyond the date arithmetic).
std::optional<int> noticeDays(std::u16string_view daysText);

// The records the editor registers, field by field as in the table above.
// `daysText` is kept exactly as typed; `days` is its count (noticeDays).
NoticeRecord dailyNotice(const base::Date& target, int days);
NoticeRecord yearlyNotice(int month, int day, const std::u16string& daysText);
NoticeRecord monthlyNotice(int day, const std::u16string& daysText);
// Days counts that differ by a multiple of 7 give the same record.
NoticeRecord weeklyNotice(int targetWeekday, int days);
// `position` 1-35 in the order 第1日曜日 … 第1土曜日, 第2日曜日 … 第5土曜日.
NoticeRecord nthWeekdayNotice(int position, const std::u16string& daysText);

// "第2日曜日" for list position 1-35.
std::u16string nthWeekdayName(int position);

}  // namespace app::reminders
