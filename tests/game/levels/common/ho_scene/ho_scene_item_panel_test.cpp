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
#include "game/shared/interface/widgets/int_itempanel/itempanel_widget.h"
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

// The same two entries kept still behind a hidden entry: a click on an
// entry's place finds it, recorded by the scene itself under its own names,
// candle before key; the scene alone decides when the hidden entry goes.
class StillPantryScene : public game::HoScene {
 public:
  StillPantryScene()
      : HoScene({.root = kScene,
                 .exit_room = kExitRoom,
                 .reward = kReward,
                 .entry_gate = "gho_larder_hopantry",
                 .list = game::HoListKind::item_panel,
                 .still_items = true,
                 .hidden_entry = "dummy",
                 .find_prefix = "hopantry_",
                 .build_list = [] {
                   return std::vector<game::HoListRow>{{.name = "candle"}, {.name = "key"}};
                 }}) {}
  bool PreOpen() override {
    HoScene::PreOpen();
    LightItem(FindCount() == 0 ? "candle" : "key", true);
    return true;
  }
  void Finish() { RemoveHiddenEntry(); }

 private:
  static std::string Place(const std::string& name) { return "obj_hopantry_use_" + name; }
  void BindClicks() override {
    for (const char* name : {"candle", "key"}) OnClick(Place(name), [this, name] { Take(name); });
  }
  void Restore(const std::vector<game::HoFind>& finds) override { KeepFinds(finds); }
  bool FitsAt(const game::HoFind& find, std::size_t index) const override {
    return find.task == (index == 0 ? "candle" : "key") && find.object == Place(find.task);
  }
  void Take(const std::string& name) {
    game::ProgressEntry* entry = Entry();
    if (!entry) return;
    if (!entry->found) entry->found = Value::array();
    entry->found->push_back(Value{{"item", "hopantry_" + name}, {"object", Place(name)}});
    world().hubs().interface.ItemPanelItemRemove("itm_hopantry_" + name, std::nullopt);
  }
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

void RegisterPantryChapter(platform::ModuleRegistry& registry, bool still) {
  registry.Register(std::string(testing_support::kFixtureChapterPath),
                    [] { return std::make_unique<testing_support::TableChapter>(PantryTable()); });
  if (still)
    registry.Register(PantryScene::kPath, [] { return std::make_unique<StillPantryScene>(); });
  else
    registry.Register(PantryScene::kPath, [] { return std::make_unique<PantryScene>(); });
  // The chapter's item data names the inventory's uses; the pantry never loads it.
  registry.Register(std::string(game::level1::Level1InvModule::kPath),
                    [] { return std::make_unique<game::level1::Level1InvModule>(); });
}

// The game's HUD assets with the pantry laid over them.
class PantryRig : public ChapterRig {
 public:
  explicit PantryRig(bool still = false)
      : ChapterRig(ChapterRigSetup{
            .game_folders = {"interface", "shared/interface", "levels/level1", "strings.json"},
            .content =
                [still](platform::ModuleRegistry& registry, ChapterJournal&) {
                  RegisterPantryChapter(registry, still);
                },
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

// Still entries never move: dimmed or lit, they answer only the pointer;
// the hidden entry is off the display but holds the count, so the last find
// leaves the scene open until the scene removes the entry.
TEST(HoSceneItemPanelTest, StillEntriesAreDimmedOrLitAndTheHiddenEntryHoldsTheWin) {
  PantryRig rig(true);
  rig.NewProfile();
  rig.Launch();
  rig.Enter();
  ASSERT_EQ(rig.room().GetCurrent(), kScene);
  EXPECT_TRUE(rig.OnPanel(kCandle));
  EXPECT_TRUE(rig.OnPanel(kKey));
  EXPECT_FALSE(rig.scene().Exists("itm_hopantry_dummy"));
  const auto items = rig.world().FindAs<game::ItemPanelWidget>(game::ItemPanelWidget::kName);
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(items->Items().size(), 2u);
  EXPECT_EQ(rig.scene().GetNum(kCandle, platform::Num::alp), 1.0);
  EXPECT_TRUE(rig.Input(kCandle));
  EXPECT_EQ(rig.scene().GetNum(kKey, platform::Num::alp), 0.2);
  EXPECT_EQ(rig.scene().GetNum(kKey, platform::Num::color_g), 0.4);
  EXPECT_FALSE(rig.Input(kKey));
  for (const char* item : {kCandle, kKey})
    EXPECT_EQ(rig.scene().GetNum(item, platform::Num::drag), 0.0) << item;
  // A lit entry dropped on its place is no find: it is not dragged at all.
  EXPECT_FALSE(rig.Drop(kCandle, kCandlePlace, 1.0));
  EXPECT_TRUE(rig.Placed().empty());

  ASSERT_TRUE(rig.platform().Click(kCandlePlace));
  ASSERT_TRUE(rig.platform().Click(kKeyPlace));
  rig.Wait(2.0);
  EXPECT_FALSE(rig.OnPanel(kCandle));
  EXPECT_FALSE(rig.OnPanel(kKey));
  EXPECT_EQ(rig.Entry(kWin).done, 0) << "the hidden entry still counts";
  rig.Run([&] { rig.world().FindAs<StillPantryScene>(kScene)->Finish(); });
  rig.Wait(2.0);
  EXPECT_EQ(rig.Entry(kWin).done, 1);
  ASSERT_TRUE(rig.platform().Click("obj_int_dialog_ho_button"));
  rig.Wait(3.0);
  EXPECT_TRUE(rig.Has(kReward));
  EXPECT_EQ(rig.room().GetCurrent(), kExitRoom);
}

// Saved finds under the scene's own names and order: a row without the
// scene's prefix, one out of order and one naming another object are each
// traced and dropped before anything is deleted, and only the valid prefix
// stays found, on the panel and in the save.
TEST(HoSceneItemPanelTest, AStillSceneRestoresOnlyTheSavedFindsInItsOwnFormAndOrder) {
  struct Case {
    const char* what;
    Value found;
    std::vector<std::string> kept;
    int traced;
  };
  const Value candle{{"item", "hopantry_candle"}, {"object", kCandlePlace}};
  const Value key{{"item", "hopantry_key"}, {"object", kKeyPlace}};
  const Case cases[] = {
      {"valid", Value::array({candle}), {"hopantry_candle"}, 0},
      {"no prefix", Value::array({Value{{"item", "candle"}, {"object", kCandlePlace}}}), {}, 1},
      {"out of order", Value::array({key, candle}), {}, 2},
      {"another object",
       Value::array({Value{{"item", "hopantry_candle"}, {"object", "spr_hopantry_back"}}}),
       {},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PantryRig rig(true);
    rig.NewProfile();
    rig.Launch();
    rig.Enter();
    ASSERT_TRUE(rig.Leave());
    rig.Entry(kWin).found = c.found;
    rig.Reload();
    rig.Enter();
    EXPECT_EQ(rig.LogCount("saved find"), c.traced);
    EXPECT_EQ(rig.Placed(), c.kept);
    EXPECT_EQ(rig.OnPanel(kCandle), c.kept.empty());
    EXPECT_TRUE(rig.OnPanel(kKey));
    EXPECT_TRUE(rig.scene().Exists("spr_hopantry_back"));
    EXPECT_EQ(rig.scene().Exists(kCandlePlace), c.kept.empty());
  }
}

}  // namespace
