#pragma once
// Visibility and input of one HUD object (a widget root or the whole HUD),
// with the alpha fade the facade uses, and the hover fade of HUD buttons.
#include <string_view>

#include "platform/platform.h"

namespace game {

inline constexpr double kDefaultFadeTime = 0.6;

// Without fade: the visible flag and alpha 1 or 0 at once. With fade: shown,
// alpha animated from where it is to 1 or 0, the visible flag set at the
// end; a later fade replaces a running one. A missing object is left alone.
void SetObjectVisible(platform::Platform& platform, std::string_view object, bool visible,
                      bool fade, double fade_time);

// Moves the pause layer onto the HUD object (input off) or back under the
// HUD layer root (input on), and switches the HUD object's input.
void SetHudInput(platform::Platform& platform, bool on, std::string_view hud_object,
                 std::string_view hud_layer, std::string_view pause_root);

// Fades a focus sprite in (enter) or out from its current alpha; a full fade
// takes `full_time`.
void HoverFade(platform::Platform& platform, std::string_view focus, bool enter, double full_time);

}  // namespace game
