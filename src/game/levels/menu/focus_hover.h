#pragma once
// The hover of a menu-world button: the hand cursor, and its focus sprite
// lit from whatever alpha it has, so a quick pass never jumps. A missing
// focus sprite changes only the cursor.
#include <optional>
#include <string>

namespace game {

class World;

inline constexpr double kHoverTime = 0.3;
inline constexpr const char* kGuidanceSound = "audio/aud_guidance";
inline constexpr const char* kMenuClickSound = "audio/aud_click_menu";

void FocusEnter(World& world, const std::string& focus);
void FocusLeave(World& world, const std::string& focus);
// Cursor by its constant name ("CURSOR_HAND"), whatever the game mode.
void ShowCursor(World& world, const char* name);
void ClickSound(World& world);

// A fade of the object's alpha from where it stands, in kHoverTime for the
// whole way; nothing for a missing object.
struct HoverTarget {
  double alpha = 0.0;
  // Interpolation kind; the toolkit's default when absent.
  std::optional<int> kind = std::nullopt;
};
void HoverFade(World& world, const std::string& object, const HoverTarget& to);

}  // namespace game
