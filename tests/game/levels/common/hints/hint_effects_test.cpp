#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/hud/hints_rig.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using testing_support::HintsRig;

HintRecord Get(const std::string& obj, const std::string& room,
               std::optional<std::string> zz = std::nullopt,
               std::optional<std::string> gate = std::nullopt) {
  HintRecord r;
  r.type = "get";
  r.get_obj = obj;
  r.room = room;
  r.zz = std::move(zz);
  r.zz_gate = std::move(gate);
  return r;
}

class HintEffectsTest : public ::testing::Test {
 protected:
  void Only(const std::string& event, const HintRecord& record) {
    // The earlier steps of the walkthrough are out of the way.
    for (const char* e : {"get_key", "opn_cabinet", "get_letter", "get_coin"})
      if (event != e) rig.rig.progress().events[e].done = 1;
    rig.Add(event, record);
  }
  void OpenCabinet() {
    rig.rig.GotoSubRoom("zz_cabinet");
    rig.rig.Wait(1.0);
  }
  // In the study, with the walkthrough up to the use of the letter at `place`.
  void UseLetterInStudy(const std::string& place) {
    for (const char* e : {"get_key", "opn_cabinet", "get_letter", "get_coin"})
      rig.rig.progress().events[e].done = 1;
    rig.rig.GotoRoom("rm_study");
    rig.rig.Wait(2.0);
    rig.MakeObject("inv_letter", std::string(platform::roots::kHudLayer), 50.0, 700.0);
    HintRecord use;
    use.type = "use";
    use.inv_obj = "inv_letter";
    use.use_place = place;
    use.room = "rm_study";
    rig.Add("use_letter", use);
  }

  HintsRig rig;
};

// A scene effect in a room: fades in over 0.4 s, holds to 2.5 s, is gone at 2.9 s.
TEST_F(HintEffectsTest, RoomEffectTimings) {
  Only("get_key", Get("spr_hall_key", "rm_hall"));
  rig.Click();
  const std::string h = "obj_hint_spr_hall_key";
  ASSERT_TRUE(rig.Exists(h));
  EXPECT_EQ(rig.rig.scene().ParentName(h), "rm_hall");
  EXPECT_EQ(rig.rig.scene().ParentName("anm_hint_spr_hall_key"), h);
  EXPECT_EQ(rig.rig.scene().GetParam("anm_hint_spr_hall_key", "res"),
            "assets/interface/resources/fx/hint/anm_hint");
  EXPECT_DOUBLE_EQ(rig.rig.scene().GetNum(h, platform::Num::pos_z), 1000.0);
  EXPECT_EQ(rig.rig.scene().GetNum(h, platform::Num::input), 0.0);
  EXPECT_TRUE(rig.Marked("spr_hall_key"));
  EXPECT_EQ(rig.rules().state().show_hint["rm_hall"], "spr_hall_key");
  EXPECT_THAT(rig.Live(), ElementsAre(h));
  EXPECT_TRUE(rig.Discharged());
  EXPECT_NEAR(rig.Alpha(h), 0.0, 0.05);
  rig.rig.Wait(0.4);
  EXPECT_NEAR(rig.Alpha(h), 1.0, 1e-9);
  rig.rig.Wait(2.1);  // 2.5 s
  EXPECT_NEAR(rig.Alpha(h), 1.0, 0.05);
  rig.rig.Wait(0.35);  // 2.85 s
  ASSERT_TRUE(rig.Exists(h));
  EXPECT_LT(rig.Alpha(h), 0.2);
  rig.rig.Wait(0.1);  // 2.95 s
  EXPECT_FALSE(rig.Exists(h));
  EXPECT_FALSE(rig.Marked("spr_hall_key"));
  EXPECT_FALSE(rig.Marked("rm_hall"));
}

// In the open zone the flight is shorter: gone at 2.7 s.
TEST_F(HintEffectsTest, ZoneEffectEndsSooner) {
  Only("get_letter", Get("spr_cabinet_letter", "rm_hall", "zz_cabinet", "gzz_hall_cabinet"));
  OpenCabinet();
  rig.Click();
  const std::string h = "obj_hint_spr_cabinet_letter";
  ASSERT_TRUE(rig.Exists(h));
  EXPECT_EQ(rig.rig.scene().ParentName(h), "zz_cabinet");
  EXPECT_TRUE(rig.Discharged());
  rig.rig.Wait(2.65);
  EXPECT_TRUE(rig.Exists(h));
  rig.rig.Wait(0.1);
  EXPECT_FALSE(rig.Exists(h));
}

// With the zone closed its gate is marked, with the room's timing, and the
// button stays charged; a gate already marked is not marked again.
TEST_F(HintEffectsTest, ClosedZoneMarksItsGate) {
  Only("get_letter", Get("spr_cabinet_letter", "rm_hall", "zz_cabinet", "gzz_hall_cabinet"));
  rig.Click();
  const std::string h = "obj_hint_gzz_hall_cabinet";
  ASSERT_TRUE(rig.Exists(h));
  EXPECT_FALSE(rig.Exists("obj_hint_spr_cabinet_letter"));
  EXPECT_FALSE(rig.Discharged());
  rig.rig.Wait(1.5);
  rig.Click();
  EXPECT_THAT(rig.Live(), ElementsAre(h));
  rig.rig.Wait(1.35);  // 2.85 s
  EXPECT_TRUE(rig.Exists(h));
  rig.rig.Wait(0.1);
  EXPECT_FALSE(rig.Exists(h));
}

// A step of the room under an open zone: the zone's close button is marked
// in the zone's frame, with the room's timing.
TEST_F(HintEffectsTest, ZoneInTheWayMarksItsCloseButton) {
  Only("get_key", Get("spr_hall_key", "rm_hall"));
  OpenCabinet();
  const std::string button = "obj_int_frame_subroom_button_zz_cabinet";
  rig.MakeObject(button, "zz_cabinet", 200.0, -150.0);
  rig.Click();
  const std::string h = "obj_hint_" + button;
  ASSERT_TRUE(rig.Exists(h));
  EXPECT_FALSE(rig.Exists("obj_hint_spr_hall_key"));
  EXPECT_EQ(rig.rig.scene().ParentName(h), "zz_cabinet");
  EXPECT_DOUBLE_EQ(rig.rig.scene().GetNum(h, platform::Num::pos_x), 200.0);
  EXPECT_DOUBLE_EQ(rig.rig.scene().GetNum(h, platform::Num::pos_y), -150.0);
  EXPECT_FALSE(rig.Discharged());
  EXPECT_EQ(rig.Count("DeployInvHide"), 1);
  rig.rig.Wait(2.85);
  EXPECT_TRUE(rig.Exists(h));
  rig.rig.Wait(0.1);
  EXPECT_FALSE(rig.Exists(h));
}

// A use hint marks the item (shown at once, under the bar) and the use
// place; a room change removes both effects and the item's timer.
TEST_F(HintEffectsTest, UseHintMarksItemAndPlaceUntilARoomChange) {
  UseLetterInStudy("spr_study_door");
  rig.Click();
  const std::string item = "obj_hint_inv_letter";
  const std::string place = "obj_hint_spr_study_door";
  EXPECT_THAT(rig.Live(), ElementsAre(item, place));
  EXPECT_EQ(rig.rig.scene().ParentName(item), "inv_letter");
  EXPECT_EQ(rig.rig.scene().GetParam("anm_hint_inv_letter", "res"),
            "assets/interface/resources/fx/hint/anm_hint_inventory");
  EXPECT_EQ(rig.rig.scene().ParentName("tmr_inv_inv_letter"), "int_top");
  EXPECT_DOUBLE_EQ(rig.Alpha(item), 1.0);
  EXPECT_DOUBLE_EQ(rig.Alpha(place), 0.0);
  EXPECT_EQ(rig.Count("InventoryOpen"), 1);
  EXPECT_EQ(rig.Count("InventoryShowObject inv_letter"), 1);
  rig.rig.Wait(1.0);
  rig.DeleteHintFx();
  EXPECT_FALSE(rig.Exists(item));
  EXPECT_FALSE(rig.Exists(place));
  EXPECT_FALSE(rig.Exists("tmr_inv_inv_letter"));
  EXPECT_TRUE(rig.Live().empty());
  EXPECT_FALSE(rig.Marked("inv_letter"));
  EXPECT_FALSE(rig.Marked("spr_study_door"));
}

// The item's effect ends with its 2.8 s timer, fading from 2.5 s.
TEST_F(HintEffectsTest, ItemEffectEndsWithItsTimer) {
  UseLetterInStudy("spr_missing_place");
  rig.Click();
  EXPECT_THAT(rig.Live(), ElementsAre("obj_hint_inv_letter"));
  rig.rig.Wait(2.5);
  EXPECT_NEAR(rig.Alpha("obj_hint_inv_letter"), 1.0, 1e-9);
  rig.rig.Wait(0.25);
  EXPECT_TRUE(rig.Exists("obj_hint_inv_letter"));
  EXPECT_LT(rig.Alpha("obj_hint_inv_letter"), 0.3);
  rig.rig.Wait(0.1);
  EXPECT_FALSE(rig.Exists("obj_hint_inv_letter"));
  EXPECT_FALSE(rig.Exists("tmr_inv_inv_letter"));
  EXPECT_FALSE(rig.Marked("inv_letter"));
}

}  // namespace
}  // namespace game
