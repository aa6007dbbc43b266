#pragma once
// The iPhone X's notch: most widget roots are cropped to the game field and
// squeezed vertically, some only squeezed, windows and dialogs left alone.
#include <string_view>

#include "platform/platform.h"

namespace game {

// iOS with the device model "iPhone X" (as the native side reports it).
bool IsIphoneX(platform::Platform& platform);
void AdaptForIphoneX(platform::SceneGraph& scene, std::string_view root);

}  // namespace game
