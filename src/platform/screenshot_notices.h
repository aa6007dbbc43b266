#pragma once
// The screenshot command of cheat builds and its saved notice. The platform
// names the file and sends the notice on the next tick; a presenter that
// hears the command writes the picture there first.
#include <string_view>

namespace platform::notices {

inline constexpr std::string_view kSaveScreenshot = "platform.save_screenshot";
inline constexpr std::string_view kScreenshotPath = "platform.screenshot_path";    // {path}
inline constexpr std::string_view kScreenshotSaved = "platform.screenshot_saved";  // {path}

}  // namespace platform::notices
