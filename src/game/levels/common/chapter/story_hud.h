#pragma once
// The HUD of every story chapter: its widgets and the extra widgets added
// beside them, in the order the start adds them.
#include <optional>
#include <span>
#include <string_view>

#include "game/shared/hubs.h"

namespace game {

struct HudWidgetRow {
  std::string_view id;
  // None: the facade counts it (the window takes 664).
  std::optional<int> z;
};

// An extra adder of the facade: one with a z, or one without (`plain`).
struct HudExtraRow {
  HubFn<void(std::optional<int>)> Interface::*add = nullptr;
  std::optional<int> z = std::nullopt;
  HubFn<void()> Interface::*plain = nullptr;
};

struct StoryHudRows {
  std::span<const HudWidgetRow> widgets;
  std::span<const HudExtraRow> extras;
};

const StoryHudRows& StoryHud();

// Adds the widgets, then the extras.
void AddStoryHud(Interface& hud);

}  // namespace game
