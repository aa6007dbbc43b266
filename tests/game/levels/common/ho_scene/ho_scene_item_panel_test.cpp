// The template's item-panel form on a small fixture scene: the list rides
// on the item panel, a panel item dropped on its own place is a find, the
// last one wins the reward, and leaving or a reload keeps what was placed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/levels/common/ho_scene/ho_scene.h"
#include "game/levels/level1/level1_inv/level1_inv_module.h"
#include "game/levels/level1/level1_table.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widget_ids.h"
#include "support/chapter/chapter_rig.h"
#include "support/chapter/table_chapter.h"

namespace {

using platform::Value;
using testing_support::ChapterJournal;
using testing_support::ChapterRig;
using testing_support::ChapterRigSetup;

constexpr const char* kScene = "ho_hopantry";
constexpr const char* kWin = "win_hopantry";
constexpr const char* kExitRoom = "rm_larder";
constexpr const char* kReward = "inv_keycard";
constexpr const char* kCandle = "itm_hopantry_candle";
constexpr const char* kKey = "itm_hopantry_key";
constexpr const char* kCandlePlace = "obj_hopantry_use_candle";
constexpr const char* kKeyPlace = "obj_hopantry_use_key";

// Two items to put back in their places.
class PantryScene : public game::HoScene {
 public:
  static constexpr const char* kPath = "assets/levels/level1/ho_hopantry/mod_hopantry";
  PantryScene()
      : HoScene({.root = kScene,
                 .exit_room = kExitRoom,
                 .reward = kReward,
                 .entry_gate = "gho_larder_hopantry",
                 .list = game::HoListKind::item_panel,
                 .build_list = [] {
                   return std::vector<game::HoListRow>{{.name = "candle"}, {.name = "key"}};
                 }}) {}
};

// Chapter 1's table cut to the pantry and its larder, with the HUD parts a
// scene with an item panel uses.
std::shared_ptr<game::ChapterSpec> PantryTable() {
  auto spec = std::make_shared<game::ChapterSpec>(game::level1::Level1Spec());
  spec->start_room = kExitRoom;
  spec->scenes = testing_support::SceneRowsOf({kExitRoom, kScene});
  spec->menu_modules.clear();
  spec->hud = game::ChapterHudRows{
      .widgets =
          game::StoryHudWidgets({game::InterfaceWidget_Inventory, game::InterfaceWidget_Effects,
                                 game::InterfaceWidget_DialogHo, game::InterfaceWidget_TaskPanel,
                                 game::InterfaceWidget_ItemPanel}),
      .extras = {{.plain = &game::Interface::LockAdd}}};
  return spec;
}

void RegisterPantryChapter(platform::ModuleRegistry& registry, ChapterJournal&) {
  registry.Register(std::string(testing_support::kFixtureChapterPath),
                    [] { return std::make_unique<testing_support::TableChapter>(PantryTable()); });
  registry.Register(PantryScene::kPath, [] { return std::make_unique<PantryScene>(); });
  // The chapter's item data names the inventory's uses; the pantry never loads it.
  registry.Register(std::string(game::level1::Level1InvModule::kPath),
                    [] { return std::make_unique<game::level1::Level1InvModule>(); });
}

// The game's HUD assets with the pantry laid over them.
class PantryRig : public ChapterRig {
 public:
  PantryRig()
      : ChapterRig(ChapterRigSetup{
            .game_folders = {"interface", "shared/interface", "levels/level1", "strings.json"},
            .content = RegisterPantryChapter,
            .stand_ins = {{"assets/levels/level1/rm_larder/mod_larder", kExitRoom}},
            .chapter = PantryTable()}) {
    namespace fs = std::filesystem;
    fs::copy(fs::path(HOG_TEST_FIXTURES) / "ho_item_panel" / "assets", AssetsRoot(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    testing_support::WriteWalkthrough(AssetsRoot(), "level1", {{kWin, kExitRoom, {""}}});
  }

  void Launch() {
    Start();
    Wait(2.0);
  }
  void Reload() {
    Run([&] { hubs().common.SaveAll(); });
    Restart();
    Launch();
  }
  void Enter() {
    GotoRoom(kScene);
    Wait(2.0);
  }
  bool Leave() {
    const bool clicked = platform().Click("grm_hopantry_larder");
    Wait(2.0);
    return clicked;
  }
  bool OnPanel(const std::string& item) {
    return scene().ParentName(item) == "itm_int_itempanel_" + item.substr(4);
  }
  std::vector<std::string> Placed() {
    std::vector<std::string> out;
    const game::ProgressEntry& entry = Entry(kWin);
    if (entry.found)
      for (const Value& row : *entry.found) out.push_back(row.value("item", std::string()));
    return out;
  }
};

TEST(HoSceneItemPanelTest, EachItemDroppedOnItsPlaceIsFoundAndTheLastWinsTheReward) {
  PantryRig rig;
  rig.NewProfile();
  rig.Launch();
  rig.Enter();
  ASSERT_EQ(rig.room().GetCurrent(), kScene);
  EXPECT_TRUE(rig.hubs().interface.ItemPanelShown());
  EXPECT_TRUE(rig.OnPanel(kCandle));
  EXPECT_TRUE(rig.OnPanel(kKey));
  EXPECT_EQ(rig.Entry(kWin).start, 1);
  // On the other item's place the candle is refused and stays on the panel.
  rig.Drop(kCandle, kKeyPlace, 1.0);
  EXPECT_TRUE(rig.Placed().empty());
  EXPECT_TRUE(rig.OnPanel(kCandle));
  EXPECT_TRUE(rig.scene().Exists(kKeyPlace));
  ASSERT_TRUE(rig.Drop(kCandle, kCandlePlace, 1.0));
  EXPECT_THAT(rig.Placed(), testing::ElementsAre("candle"));
  EXPECT_FALSE(rig.scene().Exists(kCandle));
  EXPECT_FALSE(rig.scene().Exists(kCandlePlace));
  EXPECT_EQ(rig.Entry(kWin).done, 0);
  ASSERT_TRUE(rig.Drop(kKey, kKeyPlace, 3.0));
  EXPECT_EQ(rig.Entry(kWin).done, 1);
  ASSERT_TRUE(rig.platform().Click("obj_int_dialog_ho_button"));
  rig.Wait(3.0);
  EXPECT_TRUE(rig.IsDone(kWin));
  EXPECT_TRUE(rig.Has(kReward));
  EXPECT_EQ(rig.room().GetCurrent(), kExitRoom);
  EXPECT_FALSE(rig.hubs().interface.ItemPanelShown());
}

// What was placed stays placed, whether the player walks out and back or
// the game is reloaded: only the rest is offered, and the place is taken.
TEST(HoSceneItemPanelTest, LeavingOrAReloadOffersOnlyTheItemsNotPlacedYet) {
  for (bool reload : {false, true}) {
    SCOPED_TRACE(reload);
    PantryRig rig;
    rig.NewProfile();
    rig.Launch();
    rig.Enter();
    ASSERT_TRUE(rig.Drop(kCandle, kCandlePlace, 1.0));
    ASSERT_TRUE(rig.Leave());
    EXPECT_EQ(rig.room().GetCurrent(), kExitRoom);
    EXPECT_FALSE(rig.hubs().interface.ItemPanelShown());
    if (reload) rig.Reload();
    rig.Enter();
    EXPECT_THAT(rig.Placed(), testing::ElementsAre("candle"));
    EXPECT_FALSE(rig.scene().Exists(kCandle));
    EXPECT_FALSE(rig.scene().Exists(kCandlePlace));
    EXPECT_TRUE(rig.OnPanel(kKey));
    ASSERT_TRUE(rig.Drop(kKey, kKeyPlace, 3.0));
    EXPECT_EQ(rig.Entry(kWin).done, 1) << "one item left to place";
    EXPECT_EQ(rig.LogCount("saved find"), 0);
  }
}

}  // namespace
