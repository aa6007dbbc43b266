/*
 * Builds the chapter world in one pass, driven by Start: the walkthrough is read first, then come
 * the HUD, the chapter description, the inventory module and last the load with its set-up steps.
 * The walkthrough rows pass through rows_ into the description, and the menu module names pass
 * through menu_moduls_ into the load. Each stage relies on the ones before it, so the order of
 * calls in Start is part of the behaviour. Two early returns cut the sequence short: a refused
 * walkthrough, and a level change left pending by the load.
 */
#include "game/levels/level1/level1_chapter.h"

#include <array>
#include <utility>

#include <fmt/format.h>

#include "game/levels/common/walkthrough_file.h"
#include "game/levels/level1/level1_inv/level1_inv_module.h"
#include "game/shared/common/chapter_refusal.h"
#include "game/shared/interface/widget_ids.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::level1 {

namespace {

struct HudWidgetRow {
  std::string_view id;
  // None: the facade counts it (the window takes 664).
  std::optional<int> z;
};

// The order matters: a widget without a z takes the count of widgets added
// so far, and of equal z the later one draws above.
constexpr std::array<HudWidgetRow, 22> kHudWidgets = {{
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

// Scene modules in load order: six rooms, three scenes, three mini-games.
const std::vector<std::string> kRoomNames = {
    "rm_mediumsstudy",     "ho_homediumagatha",  "rm_abandonedhall",  "ho_hospiritsvictim",
    "mg_mglock",           "rm_castlekitchen",   "rm_spiritsroom",    "mg_mgstash",
    "rm_basementcorridor", "ho_hofamilyhistory", "rm_torturechamber", "mg_mgturningmechanism"};

// BuildDescription copies this list into menu_moduls_, so the public accessor returns an empty
// list until a start has got that far.
const std::vector<std::string> kMenuModuls = {"rm_credits", "rm_collectibles2", "rm_collectibles",
                                              "rm_achievements"};

// What the collectibles set done at every start (steps 8 and 9).
std::vector<std::string> CollectibleEvents() {
  // Yields nine names in a fixed order: get_collect2_obj_1 to get_collect2_obj_6, then
  // get_collect_item_1_1 to get_collect_item_1_3.
  std::vector<std::string> events;
  for (int piece = 1; piece <= 6; ++piece)
    events.push_back(fmt::format("get_collect2_obj_{}", piece));
  for (int item = 1; item <= 3; ++item)
    events.push_back(fmt::format("get_collect_item_1_{}", item));
  return events;
}

}  // namespace

Level1Chapter::Level1Chapter() : ChapterModule(std::string(kName)) {}

void Level1Chapter::Start(const std::optional<std::string>& param) {
  // Must stay first: on a refusal the HUD, the description and the inventory module have not been
  // touched yet, so there is nothing to undo.
  if (!ReadWalkthrough()) {
    RefuseChapter(world(), std::string(kName), "the walkthrough is refused");
    return;
  }
  AddHudWidgets();
  AddHudExtras();
  BuildDescription();
  LoadInventory();
  RunSetUpSteps(param);
}

bool Level1Chapter::ReadWalkthrough() {
  platform::Platform& p = world().platform();
  WalkthroughTable table =
      LoadWalkthroughFile(p.loader(), p.log(), {p.AssetsRoot(), WalkthroughFileOf(kName)});
  // rows_ is replaced whether or not the table is accepted; on a refusal Start returns before
  // BuildDescription would read it.
  rows_ = std::move(table.rows);
  return table.Ok();
}

void Level1Chapter::AddHudWidgets() {
  Interface& hud = world().hubs().interface;
  for (const HudWidgetRow& row : kHudWidgets) hud.WidgetAdd(row.id, row.z, std::nullopt);
}

// Runs after the table's widgets, so nothing added here enters the count that a table row without
// a z takes as its depth.
void Level1Chapter::AddHudExtras() {
  Interface& hud = world().hubs().interface;
  hud.ButtonLockAdd(std::nullopt);
  hud.ButtonTaskAdd(std::nullopt);
  hud.ButtonResetAdd(std::nullopt);
  hud.ButtonChangeDifficultyAdd(std::nullopt);
  hud.LockAdd();
  hud.DialogHintAdd();
  hud.DialogTaskAdd(20);
  hud.DeployInvAdd(10);
  hud.WidgetTaskMiniPanelAdd(11);
  hud.CluePopupAdd(20);
  hud.BtnCollectibles2Add(25);
  hud.BtnCollectiblesAdd(25);
  hud.AchievementsAdd(25);
}

void Level1Chapter::BuildDescription() {
  ChapterDescription& game = world().game();
  // Starts from an empty description. Without the reset, the push_back loop below would append
  // this chapter's events to names left by an earlier start.
  game = ChapterDescription{};
  game.room_names = kRoomNames;
  game.progress_names_room = rows_;
  // Keeps the order of the walkthrough: entry i of progress_names is the event of row i in
  // progress_names_room.
  for (const ProgressRow& row : game.progress_names_room) game.progress_names.push_back(row.event);
  game.relations.emplace();
  menu_moduls_ = kMenuModuls;
}

// Before the load: the load replays finished composite steps, whose
// handlers the inventory module registers.
void Level1Chapter::LoadInventory() {
  // The cast gives null both when no module came back and when it is of another type. Either way
  // the chapter goes on without its composite items.
  auto* inventory = dynamic_cast<LevelInventoryModule*>(world().LoadModule(Level1InvModule::kPath));
  if (!inventory) {
    world().log().Write("level1: no inventory module; the composite items are missing");
    return;
  }
  inventory->Init();
}

void Level1Chapter::RunSetUpSteps(const std::optional<std::string>& param) {
  Hubs& hubs = world().hubs();
  // Needs menu_moduls_ filled by BuildDescription and the inventory module already initialised by
  // LoadInventory.
  hubs.common.LevelLoad(std::string(kName), std::string(kProgressType), std::string(kStartRoom),
                        param, menu_moduls_);
  // The load refused the chapter and is going back to the menu: nothing more
  // is set up or marked done.
  if (world().platform().levels().Pending()) return;
  hubs.common_impl.DeployInvRelationsCreate();
  hubs.common_impl.UpdatePerformanceMode();
  hubs.common_impl.Collectibles2Load();
  hubs.common_impl.SetCollectEventDone();
  hubs.common_impl.TutorialSetParams();
  hubs.interface.KeyUpdate();
  hubs.cmn.PlayMusEnv(std::nullopt, std::nullopt);
}

ContentDeclaration Level1Chapter::DeclaredContent() const {
  // Built from constants alone, so the answer does not depend on whether Start has run.
  return {.events = CollectibleEvents()};
}

}  // namespace game::level1
