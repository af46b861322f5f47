// The stamp file of the timed start ("dayleaf.stm", which the menu calls the
// dummy file): empty, only its last-write date counts.
#pragma once

#include <string>

#include "app/core/application.h"
#include "ui/host.h"

namespace app::core {

inline constexpr char16_t kStampFileName[] = u"dayleaf.stm";

// Sets the file's last-write time to the start date at the time of day now;
// says "タイムスタンプが正しくありません。" when that fails.
void changeFileStamp(const Application& app, ui::Host& host, const std::u16string& path);

}  // namespace app::core
