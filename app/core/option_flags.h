// The sixteen switches kept in option.dat: record n (2 bytes, little-endian)
// is flag n, 0 or 1.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace app::core {

enum class Flag {
  WriteDateIntoSchedule = 1,
  ExitAfterStartOption = 2,
  UseExternalEditor = 3,
  ControlImeInput = 4,
  StartOptionEveryTime = 5,
  SpeakOnFocus = 6,
  NoticesEnabled = 7,
  AskSaveOnExit = 8,
  AskSaveOnCalendarMove = 9,
  HolderSwitchByList = 10,
  AnniversariesEnabled = 11,
  NoDateInNoticeText = 12,
  SendingEnabled = 13,
  ReturnToCalendarAfterSave = 14,
  AutoSave = 15,
  RunProgramOnExit = 16,
};

inline constexpr int kFlagCount = 16;

class OptionFlags {
 public:
  OptionFlags();  // the defaults: flags 2 and 6 on
  bool on(Flag f) const { return values_[index(f)] != 0; }
  void set(Flag f, bool on) { values_[index(f)] = on ? 1 : 0; }
  int16_t record(int n) const { return values_[static_cast<size_t>(n - 1)]; }

  // Reads option.dat. A missing file gives the defaults and creates the file;
  // a short or damaged file keeps what it holds (values other than 0 count
  // as 1), takes the defaults for the missing records and is left as it is.
  // Returns false when the file could not be created.
  bool loadOrCreate(const std::u16string& path);
  [[nodiscard]] bool save(const std::u16string& path) const;

 private:
  static size_t index(Flag f) { return static_cast<size_t>(f) - 1; }
  std::array<int16_t, kFlagCount> values_{};
};

}  // namespace app::core
