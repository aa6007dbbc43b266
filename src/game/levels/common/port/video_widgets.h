#pragma once
// The HUD widgets that make way for a video and come back after it: shown
// ones fade in, hidden ones vanish at once, and their input follows.
#include <array>
#include <string_view>

#include "game/shared/interface/widget_ids.h"

namespace game {

class World;

inline constexpr std::array<std::string_view, 5> kWidgetsForVideo = {
    InterfaceWidget_Inventory, InterfaceWidget_BtnHint, InterfaceWidget_BtnMap,
    InterfaceWidget_BtnGuide, InterfaceWidget_BtnMenu};

void WidgetSetForVideo(World& world, bool visible);

}  // namespace game
