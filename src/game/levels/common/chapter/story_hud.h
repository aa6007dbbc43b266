#pragma once
// The HUD of every story chapter: its widgets and the extra widgets added
// beside them, in the order the start adds them.
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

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

// The HUD rows a chapter's table names in place of the whole story HUD.
struct ChapterHudRows {
  std::vector<HudWidgetRow> widgets = {};
  std::vector<HudExtraRow> extras = {};
};

// The story HUD's widgets of those ids, in the story's order and with its
// z values; an id the story HUD lacks is left out.
std::vector<HudWidgetRow> StoryHudWidgets(std::initializer_list<std::string_view> ids);

// Adds the widgets, then the extras.
void AddHudRows(Interface& hud, std::span<const HudWidgetRow> widgets,
                std::span<const HudExtraRow> extras);
void AddStoryHud(Interface& hud);

}  // namespace game
