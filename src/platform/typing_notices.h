#pragma once
// What the player types on a physical keyboard, for screens that take it
// without a text field of their own. Text that a focused field takes is not
// sent again.
#include <string_view>

namespace platform::notices {

inline constexpr std::string_view kKeyPressed = "platform.key_pressed";  // {key} (virtual-key code)
inline constexpr std::string_view kTextTyped = "platform.text_typed";    // {text} (printable ASCII)

}  // namespace platform::notices
