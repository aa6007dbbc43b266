// The presses the random-input round left locks after: on the phone's
// inventory bar under the options over a close-up, and the map's bonus
// buttons dragged onto or carried off the field in the castle village, from
// a saved game whose spirits bowl smoke loops without advancing.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <string>
#include <utility>
#include <vector>

#include "game/interface/int_lock/lock_watch.h"
#include "game/interface/int_lock/lock_widget.h"
#include "game/levels/level3/level3_table.h"
#include "game/levels/levelext/levelext_table.h"
#include "game/levels/menu/menu_modules.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widgets/int_inventory/inventory_widget.h"
#include "game/shared/interface/widgets/int_window/window_widget.h"
#include "platform/hit_test.h"
#include "support/play/play_rig.h"
#include "support/window/window_saved_games.h"

namespace lock_ways {

using platform::Num;
using platform::Vec2;
using testing_support::PlayRig;

constexpr const char* kBlueSmoke = "vid_ipspiritsbowl_blue_smoke";

std::string LayersOn(PlayRig& rig) {
  std::vector<std::string> on;
  for (const std::string& child : rig.scene().ChildNames(game::LockWidget::kName))
    if (rig.scene().GetNum(child, Num::input) != 0.0) on.push_back(child);
  return fmt::format("{}", fmt::join(on, ", "));
}

std::string Windows(PlayRig& rig) {
  const auto* window = rig.world().FindAs<game::WindowWidget>(game::WindowWidget::kName);
  return window ? fmt::format("{}", fmt::join(window->Stack(), ", ")) : "";
}

Vec2 Centre(PlayRig& rig, const std::string& object) {
  const platform::Object* o = rig.scene().Find(object);
  return o ? platform::InputAreaCentre(rig.scene(), *o) : Vec2{-1, -1};
}

// Pressed at `a`, moved over a few frames, let go at `b`; a carry that
// goes on after the release is put down by a second press there.
void Gesture(PlayRig& rig, Vec2 a, Vec2 b) {
  rig.PressAt(a);
  constexpr int kSteps = 10;
  for (int i = 1; i <= kSteps; ++i) {
    rig.MoveTo({a.x + (b.x - a.x) * i / kSteps, a.y + (b.y - a.y) * i / kSteps});
    rig.Wait(0.05);
  }
  rig.Wait(0.3);
  rig.ReleaseAt(b);
  if (rig.platform().input().Dragging()) {
    rig.PressAt(b);
    rig.ReleaseAt(b);
  }
}

TEST(LockWays, PressesOnThePhoneBarUnderTheOptionsOverACloseUpLeaveNoLock) {
  PlayRig rig({.device = testing_support::PhoneDevice(),
               .chapter = testing_support::ChapterPlaySetup(game::level3::Level3Spec())});
  rig.BeginAtChapterStart();
  // The chapter's opening words play out first.
  rig.Wait(5.0);
  ASSERT_EQ(LayersOn(rig), "");
  ASSERT_TRUE(rig.Click("gzz_castlewall_gazebo"));
  rig.Wait(2.0);
  const std::string zone = rig.hubs().common.GetCurrentSubRoom().value_or("");
  ASSERT_FALSE(zone.empty());
  auto* bar = rig.world().FindAs<game::InventoryWidget>(game::InventoryWidget::kName);
  ASSERT_NE(bar, nullptr);
  std::vector<Vec2> presses;
  for (const game::InventoryEntry& entry : bar->Entries())
    presses.push_back(Centre(rig, game::InventoryWidget::HolderName(entry.name)));
  ASSERT_FALSE(presses.empty());
  // The bar's strip and what lies below the scene's 768 rows.
  for (const Vec2 below : {Vec2{300, 760}, Vec2{683, 767}, Vec2{683, 800}})
    presses.push_back(below);
  ASSERT_TRUE(rig.Click("obj_int_button_menu"));
  rig.Wait(1.0);
  ASSERT_EQ(Windows(rig), "wnd_dialog_options");
  for (const Vec2 at : presses) {
    SCOPED_TRACE(fmt::format("press at {} {}", at.x, at.y));
    rig.PressAt(at);
    rig.Wait(0.1);
    rig.ReleaseAt(at);
    rig.Wait(1.0);
    EXPECT_EQ(LayersOn(rig), "");
    EXPECT_EQ(Windows(rig), "wnd_dialog_options");
  }
  // The dialog still answers, and the close-up under it closes.
  rig.platform().Key(27);
  rig.Wait(1.0);
  EXPECT_EQ(Windows(rig), "");
  ASSERT_TRUE(rig.Click("obj_int_frame_subroom_button_" + zone));
  rig.Wait(2.0);
  EXPECT_EQ(LayersOn(rig), "");
  EXPECT_FALSE(rig.hubs().common.IsInSubRoom());
  EXPECT_EQ(rig.LogCount("held"), 0);
}

struct MapGesture {
  const char* name;
  const char* from;  // an object, or none for `from_at`
  Vec2 from_at;
  const char* to;  // an object, or none for `to_at`
  Vec2 to_at;
};

const std::vector<MapGesture>& MapGestures() {
  static const std::vector<MapGesture> gestures = {
      {"a drag from the achievements released on the collectibles",
       "obj_map_btn_achiev",
       {},
       "obj_map_btn_collectibles",
       {}},
      {"a drag from the open map released on the collectibles",
       nullptr,
       {600, 400},
       "obj_map_btn_collectibles",
       {}},
      {"a carry from the achievements off the field", "obj_map_btn_achiev", {}, nullptr, {-3, 4}},
  };
  return gestures;
}

// Each gesture on a desktop and on a phone.
std::vector<std::pair<platform::DeviceProfile, MapGesture>> WithEachDevice(
    const std::vector<MapGesture>& gestures) {
  std::vector<std::pair<platform::DeviceProfile, MapGesture>> out;
  for (const platform::DeviceProfile& device :
       {platform::DeviceProfile{}, testing_support::PhoneDevice()})
    for (const MapGesture& g : gestures) out.emplace_back(device, g);
  return out;
}

// The bonus chapter with the menu's rooms registered as the install does,
// so the map's bonus buttons lead somewhere.
testing_support::PlaySetup BonusChapterWithMenuRooms(const platform::DeviceProfile& device) {
  testing_support::ChapterRigSetup chapter =
      testing_support::ChapterPlaySetup(game::levelext::LevelextSpec());
  auto content = chapter.content;
  chapter.content = [content](platform::ModuleRegistry& registry,
                              testing_support::ChapterJournal& journal) {
    if (content) content(registry, journal);
    game::RegisterMenuModules(registry);
  };
  return {.device = device, .chapter = chapter};
}

// Deep in the bonus chapter, the spirits bowl made, standing in the castle
// village.
game::ProfileRecord DeepBonusRecord() {
  return testing_support::ChapterRecordBefore("levelext", "use_magicfood", "rm_castlevillage");
}

TEST(LockWays, TheMapsBonusButtonsDraggedOrCarriedOffLeaveNoLockInTheCastleVillage) {
  for (const auto& [device, g] : WithEachDevice(MapGestures())) {
    SCOPED_TRACE(
        fmt::format("{} on {}", g.name, device.device.empty() ? "desktop" : device.device));
    PlayRig rig(BonusChapterWithMenuRooms(device));
    rig.BeginSaved(DeepBonusRecord());
    ASSERT_TRUE(rig.WaitInputFree());
    ASSERT_TRUE(rig.platform().videos().IsPlaying(kBlueSmoke));
    ASSERT_TRUE(rig.Click("spr_int_button_map_button"));
    rig.Wait(1.5);
    ASSERT_EQ(rig.hubs().common_impl.is_in_map(), 1);
    Gesture(rig, g.from ? Centre(rig, g.from) : g.from_at, g.to ? Centre(rig, g.to) : g.to_at);
    rig.Wait(5.0);
    EXPECT_EQ(LayersOn(rig), "");
    EXPECT_EQ(rig.LogCount("held"), 0) << "only the watch freed it";
    EXPECT_EQ(rig.LogCount("is not loaded"), 0);
  }
}

// A looped video that does not advance (the bowl's smoke, its item put
// away) is no reason for a lock to stand: the watch frees a forgotten one.
TEST(LockWays, ASmokeLoopStuckAtItsStartDoesNotHoldTheLockWatch) {
  PlayRig rig({.chapter = testing_support::ChapterPlaySetup(game::levelext::LevelextSpec())});
  rig.BeginSaved(DeepBonusRecord());
  ASSERT_TRUE(rig.WaitInputFree());
  rig.Run([&] { rig.hubs().cmn.CustomLock(true, "forgotten"); });
  for (double t = 0.0; t < 3 * game::LockWatch::kStillBound && !LayersOn(rig).empty(); t += 0.5)
    rig.Wait(0.5);
  EXPECT_TRUE(rig.platform().videos().IsPlaying(kBlueSmoke));
  EXPECT_DOUBLE_EQ(rig.platform().videos().Position(kBlueSmoke), 0.0) << "the loop advanced";
  EXPECT_EQ(LayersOn(rig), "");
  EXPECT_EQ(rig.LogCount("obj_int_lock_forgotten held"), 1);
}

}  // namespace lock_ways
