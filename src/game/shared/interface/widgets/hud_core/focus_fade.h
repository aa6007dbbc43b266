#pragma once
// The hover fades of the HUD buttons and toasts: a focus object's alpha runs
// from where it stands to the goal at 0.3 s per whole unit, so an
// interrupted fade keeps its speed.
#include <string_view>

#include "platform/platform.h"

namespace game {

inline constexpr double kFocusFadeTime = 0.3;

// A missing object is left alone.
void FocusFadeTo(platform::Platform& platform, std::string_view object, double to);
// The same from the alpha of `from_object` (a focus animation follows its sprite).
void FocusFadeFrom(platform::Platform& platform, std::string_view object,
                   std::string_view from_object, double to);

}  // namespace game
