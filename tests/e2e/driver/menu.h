// Menu items found by their captions, as a user reads them.
#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <string_view>

namespace e2e {

// The command id of the item reached through `captions` from the menu bar
// (top-level caption first, such as {u"ファイル(&F)", u"終了(&X)"}), or
// nothing when there is no such item.
std::optional<UINT> menuCommandId(HMENU menuBar, std::span<const std::u16string_view> captions);

}  // namespace e2e
