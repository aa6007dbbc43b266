/*
 * Holds the full story HUD as two constant tables and adds rows of such tables to an Interface.
 * AddHudRows does the adding in both cases: AddStoryHud passes it the full tables, and a chapter
 * with its own selection passes that instead. Widgets go in before extras, each group in the order
 * of its rows.
 */
#include "game/levels/common/chapter/story_hud.h"

#include <algorithm>
#include <array>

#include "game/shared/interface/widget_ids.h"

namespace game {

namespace {

// The order matters: a widget without a z takes the count of widgets added
// so far, and of equal z the later one draws above.
constexpr std::array<HudWidgetRow, 22> kWidgets = {{
    {InterfaceWidget_Pause, 10000000},
    {InterfaceWidget_BtnMenu, 15},
    {InterfaceWidget_BtnHint, 15},
    {InterfaceWidget_BtnSkip, 15},
    {InterfaceWidget_InfoPanel, 12},
    {InterfaceWidget_Inventory, 14},
    {InterfaceWidget_TaskPanel, 12},
    {InterfaceWidget_ItemPanel, 11},
    {InterfaceWidget_Effects, 15},
    {InterfaceWidget_BtnMap, 15},
    {InterfaceWidget_DialogHo, 16},
    {InterfaceWidget_FrameSubroom, 8},
    {InterfaceWidget_Popup, 30},
    {InterfaceWidget_BlackBarText, 1480},
    {InterfaceWidget_Dialog, std::nullopt},
    {InterfaceWidget_DialogVideo, 26},
    {InterfaceWidget_DialogCharacter, 26},
    {InterfaceWidget_StrategyGuide, std::nullopt},
    {InterfaceWidget_Window, std::nullopt},
    {InterfaceWidget_Tutorial, 27},
    {InterfaceWidget_Map, 26},
    {InterfaceWidget_BtnGuide, 16},
}};

// Each row here sets exactly one of two member pointers: add is called with the row's z, plain
// without an argument.
const std::array<HudExtraRow, 13> kExtras = {{
    {.add = &Interface::ButtonLockAdd},
    {.add = &Interface::ButtonTaskAdd},
    {.add = &Interface::ButtonResetAdd},
    {.add = &Interface::ButtonChangeDifficultyAdd},
    {.plain = &Interface::LockAdd},
    {.plain = &Interface::DialogHintAdd},
    {.add = &Interface::DialogTaskAdd, .z = 20},
    {.add = &Interface::DeployInvAdd, .z = 10},
    {.add = &Interface::WidgetTaskMiniPanelAdd, .z = 11},
    {.add = &Interface::CluePopupAdd, .z = 20},
    {.add = &Interface::BtnCollectibles2Add, .z = 25},
    {.add = &Interface::BtnCollectiblesAdd, .z = 25},
    {.add = &Interface::AchievementsAdd, .z = 25},
}};

}  // namespace

const StoryHudRows& StoryHud() {
  static const StoryHudRows rows{kWidgets, kExtras};
  return rows;
}

// Walks the table and not the ids, so the result keeps the table's order however the caller lists
// them: asking for Map, then Pause gives Pause first. An id the table lacks is dropped silently,
// and a repeated one still gives a single row.
std::vector<HudWidgetRow> StoryHudWidgets(std::initializer_list<std::string_view> ids) {
  std::vector<HudWidgetRow> out;
  for (const HudWidgetRow& row : kWidgets)
    if (std::find(ids.begin(), ids.end(), row.id) != ids.end()) out.push_back(row);
  return out;
}

void AddHudRows(Interface& hud, std::span<const HudWidgetRow> widgets,
                std::span<const HudExtraRow> extras) {
  // An empty z is passed on as it is. Dialog has 14 rows before it in the full table, so on an
  // empty HUD it counts 14; removing or moving a row above it changes its layer.
  for (const HudWidgetRow& row : widgets) hud.WidgetAdd(row.id, {.z = row.z});
  for (const HudExtraRow& row : extras) {
    if (row.add) (hud.*row.add)(row.z);
    if (row.plain) (hud.*row.plain)();
  }
}

void AddStoryHud(Interface& hud) { AddHudRows(hud, StoryHud().widgets, StoryHud().extras); }

}  // namespace game
