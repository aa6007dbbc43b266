// Collectibles and the bonus-room entry: pickups recorded beyond progress
// resets and counted for the achievements, their replay at a chapter load,
// and the HUD widgets hidden for a bonus screen and brought back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "game/shared/interface/widget_ids.h"
#include "support/framework/runs_world.h"

namespace game {
namespace {

using platform::Value;
using testing::ElementsAre;
using testing_support::RunsWorld;

TEST(ProgressCollectiblesTest, PiecePickupWithoutSpriteFiresAtOnceAndCounts) {
  RunsWorld w;
  w.Play({"get_collect2_obj_7"});
  CommonImpl& rules = w.hubs().common_impl;
  // With no number the answer is true although piece 7 is still missing; the next check shows that
  // a numbered query does depend on the pickup.
  EXPECT_TRUE(rules.IsGetCollect2(std::nullopt));
  EXPECT_FALSE(rules.IsGetCollect2(Value(7)));
  rules.GetCollect2(7, {});
  EXPECT_EQ(w.Entry("get_collect2_obj_7").done, 1);
  // The number may come as text: "7" finds the piece that was picked up as 7.
  EXPECT_TRUE(rules.IsGetCollect2(Value("7")));
  EXPECT_EQ((*w.record().collectibles2)["count"], 1);
  EXPECT_EQ((*w.record().achievements)["count"]["get_collect2"], 1);
  EXPECT_THAT(w.fired, ElementsAre("get_collect2_obj_7"));
}

TEST(ProgressCollectiblesTest, PiecePickupWithSpriteFiresAfterItsEffect) {
  RunsWorld w;
  w.Play({"get_collect2_obj_3"});
  w.scene().Create(platform::ObjectKind::Obj, "int_top", platform::roots::kLevel);
  w.scene().Create(platform::ObjectKind::Spr, "spr_fireplace_collect2", platform::roots::kLevel);
  w.hubs().common_impl.GetCollect2(3, {.sprite = std::string("spr_fireplace_collect2")});
  EXPECT_EQ(w.Entry("get_collect2_obj_3").done, 1);
  EXPECT_TRUE(w.Sounded("audio/aud_get_coin"));
  // The entry is already done, but the event waits until the sprite's effect ends, about a second
  // later.
  EXPECT_TRUE(w.fired.empty());
  w.platform().Advance(1.0 + platform::Platform::kTick);
  EXPECT_THAT(w.fired, ElementsAre("get_collect2_obj_3"));
  EXPECT_FALSE(w.scene().Exists("spr_fireplace_collect2"));
  EXPECT_FALSE(w.scene().Exists("pfx_effect_ho_spr_fireplace_collect2"));
}

TEST(ProgressCollectiblesTest, ChapterLoadReplaysFoundPiecesAndItemsOfThisChapter) {
  RunsWorld w;
  w.Play({"get_collect2_obj_1", "get_collect2_obj_2", "get_collect_item_1_1",
          "get_collect_item_1_2"});
  // The names this chapter has. The record below also holds 2_3, which is not among them, so the
  // replay must pass over it.
  w.world().game().progress_names = {"get_collect2_obj_1", "get_collect2_obj_2",
                                     "get_collect_item_1_1", "get_collect_item_1_2"};
  w.world().game().progress_names_room = {{"get_collect2_obj_1", "rm_a", {""}},
                                          {"get_collect2_obj_2", "rm_b", {""}}};
  (*w.record().collectibles2)["get_collect2_obj_2"]["done"] = true;
  (*w.record().collect)["objects_name"] = Value::array({"2_3", "1_2"});
  CommonImpl& rules = w.hubs().common_impl;
  rules.Collectibles2Load();
  // Pieces were replayed by the call before, items by this one, which gives the order of the two
  // events. Item 1_2 becomes get_collect_item_1_2; piece 1 and item 1_1 were not found and stay
  // silent.
  rules.SetCollectEventDone();
  EXPECT_THAT(w.fired, ElementsAre("get_collect2_obj_2", "get_collect_item_1_2"));
  EXPECT_EQ(w.Entry("get_collect_item_1_2").done, 1);
  // Answered from the record, not from this chapter's names: 2_3 is among the found items even
  // though nothing fired for it.
  EXPECT_TRUE(rules.IsCollectEventDone("get_collect_item_2_3"));
  EXPECT_FALSE(rules.IsCollectEventDone("get_collect_item_1_1"));
}

TEST(ProgressCollectiblesTest, TwelfthItemAwardsItsAchievement) {
  RunsWorld w;
  w.Play({"get_collect_item_4_3"});
  (*w.record().achievements)["count"]["get_collect"] = 11;
  std::vector<std::string> shown;
  w.hubs().interface.ShowAchievements = [&](const std::string& n) { shown.push_back(n); };
  // The count starts at 11, so this pickup makes it 12 and gives the award within the call, with
  // no clock advance needed.
  w.hubs().common_impl.GetCollectItem("get_collect_item_4_3");
  EXPECT_TRUE(w.Sounded("audio/aud_hide_sfx"));
  // The record keeps only the part after get_collect_item_.
  EXPECT_EQ((*w.record().collect)["objects_name"], Value::array({"4_3"}));
  EXPECT_THAT(shown, ElementsAre("get_collect_2"));
  EXPECT_THAT(w.fired, ElementsAre("get_collect_item_4_3"));  // no sprite: at once
}

TEST(ProgressBonusRoomTest, OnlyTheVisibleWidgetsAreHiddenAndComeBack) {
  RunsWorld w;
  Interface& hud = w.hubs().interface;
  std::vector<std::string> seen;
  // Three kinds of answer: visible, present but hidden, and not there at all. Only widgets of the
  // first kind may be hidden on entry and shown on exit.
  hud.WidgetGetParams = [](std::string_view type) -> std::optional<Value> {
    if (type == InterfaceWidget_Inventory || type == InterfaceWidget_BtnMenu)
      return Value{{"visible", 1.0}};
    if (type == InterfaceWidget_TaskPanel) return Value{{"visible", 0.0}};
    return std::nullopt;
  };
  hud.WidgetSetVisible = [&](std::string_view type, bool on, const game::WidgetFadeOptions&) {
    seen.push_back(std::string(type) + (on ? " shown" : " hidden"));
  };
  hud.WidgetSetInput = [](std::string_view, bool) {};
  std::vector<std::string> moves;
  w.hubs().common.GotoRoom = [&](const std::string& room, const game::GotoRoomOptions& o) {
    // An unset `fade` reads as on and an unset `no_record` as off, so the plain "rm_achievements
    // unrecorded" proves that EnterBonusRm sets both: `fade` to false, `no_record` to true.
    moves.push_back(room + (o.fade.value_or(true) ? " fade" : "") +
                    (o.no_record.value_or(false) ? " unrecorded" : ""));
  };
  CommonImpl& rules = w.hubs().common_impl;
  rules.EnterBonusRm("rm_achievements");
  EXPECT_THAT(moves, ElementsAre("rm_achievements unrecorded"));
  EXPECT_THAT(seen,
              ElementsAre("InterfaceWidget_Inventory hidden", "InterfaceWidget_BtnMenu hidden"));
  seen.clear();
  rules.ExitBonusRm();
  EXPECT_THAT(seen,
              ElementsAre("InterfaceWidget_Inventory shown", "InterfaceWidget_BtnMenu shown"));
  seen.clear();
  // The first exit has already brought the widgets back; a repeated one must not show them again.
  rules.ExitBonusRm();
  EXPECT_TRUE(seen.empty());
}

}  // namespace
}  // namespace game
