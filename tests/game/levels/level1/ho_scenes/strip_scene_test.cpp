// The portrait wall played by drags and clicks on the chapter's scene data,
// entered through the basement corridor's gate: three portraits from the
// inventory bar into their frames, finds on the wall and inside both
// portrait views, the strip's slides, the thirteenth object and the reward;
// kept as it was on leaving; rebuilt after a reload.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level1/ho_hofamilyhistory/hofamilyhistory.h"
#include "game/levels/level1/rm_basementcorridor/basementcorridor_setup.h"
#include "game/shared/hubs.h"

namespace game::level1 {
namespace {

using platform::Num;
using platform::Value;
using testing::Contains;
using testing_support::RoomChapterRig;

constexpr const char* kHistoryScene = "ho_hofamilyhistory";
constexpr const char* kHistoryWin = "win_hofamilyhistory";
constexpr const char* kHistoryGate = "gho_basementcorridor_hofamilyhistory";
constexpr const char* kBack = "grm_hofamilyhistory_basementcorridor";
const std::vector<std::string> kPortraits = {"grandfathersportrait", "ancestorsportrait",
                                             "raysportrait"};

std::string HistorySprite(int n) { return "spr_hofamilyhistory_obj" + std::to_string(n); }
std::string Silhouette(int i) { return SilhouetteStrip::Silhouette(i); }

// Into the wall by the corridor's gate, and back by the wall's exit.
void EnterWall(RoomChapterRig& r) {
  ASSERT_EQ(r.CurrentRoom(), "rm_basementcorridor");
  ASSERT_TRUE(r.Click(kHistoryGate, 2.0));
  ASSERT_EQ(r.CurrentRoom(), kHistoryScene);
}
void BackToCorridor(RoomChapterRig& r) {
  ASSERT_TRUE(r.Click(kBack, 2.0));
  ASSERT_EQ(r.CurrentRoom(), "rm_basementcorridor");
}

// A saved game standing in the corridor, the portraits hung, the wall's
// finds in its entry; `edit` changes the record further.
void BeginWall(RoomChapterRig& r, const std::vector<int>& finds,
               const std::function<void(ProgressSet&)>& edit = {}) {
  r.Begin({}, [&](ProfileRecord& record) {
    ProgressSet& set = record.progress["std"];
    for (const std::string& p : kPortraits) set.events["use_" + p].done = 1;
    ProgressEntry& entry = set.events[kHistoryWin];
    entry.start = 1;
    entry.found = Value::array();
    for (int n : finds)
      entry.found->push_back(
          Value{{"task", "obj" + std::to_string(n)}, {"object", HistorySprite(n)}});
    if (edit) edit(set);
  });
}

class StripSceneTest : public testing::Test {
 protected:
  HoHofamilyhistory& wall() { return *rig.world().FindAs<HoHofamilyhistory>(kHistoryScene); }
  double X(const std::string& object) { return rig.scene().GetNum(object, Num::pos_x); }
  void GivePortraits() {
    rig.Give({"inv_grandfathersportrait", "inv_ancestorsportrait", "inv_raysportrait"});
  }
  void FindInView(int small, int object) {
    ASSERT_TRUE(rig.Click("spr_hofamilyhistory_portrait" + std::to_string(small), 0.0));
    rig.Wait(1.5);
    ASSERT_TRUE(rig.Click(HistorySprite(object), 0.0)) << object;
    rig.Wait(0.3);
    EXPECT_FALSE(rig.InputFree());
    rig.Wait(2.0);
    EXPECT_TRUE(rig.InputFree());
    EXPECT_FALSE(rig.scene().Exists("spr_hofamilyhistory_portrait" + std::to_string(small)));
  }

  RoomChapterRig rig{testing_support::BasementCorridorSetup()};
};

TEST_F(StripSceneTest, FindsOnTheWallAndInsideBothViewsToTheThirteenthAndTheReward) {
  BeginWall(rig, {}, [](ProgressSet& set) { set.events.erase(kHistoryWin); });
  EnterWall(rig);
  EXPECT_DOUBLE_EQ(rig.Alpha(HoHofamilyhistory::kLayer), 1.0);
  EXPECT_TRUE(rig.hubs().interface.TaskPanelShown());
  EXPECT_FALSE(rig.Entry(kHistoryWin).use_object.has_value());
  // The first eight silhouettes are offered.
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(rig.Input(Silhouette(i)), i <= 8) << i;

  // obj3: held 0.5 s, faded by 1 s, then the later ones slide one slot left.
  ASSERT_TRUE(rig.Click(HistorySprite(3), 0.0));
  rig.Wait(0.4);
  EXPECT_DOUBLE_EQ(rig.Alpha(Silhouette(3)), 1.0);
  rig.Wait(0.7);
  EXPECT_DOUBLE_EQ(rig.Alpha(Silhouette(3)), 0.0);
  EXPECT_LT(X(Silhouette(4)), SilhouetteStrip::StartX(4));
  EXPECT_FALSE(rig.Input(Silhouette(9)));
  rig.Wait(0.6);
  EXPECT_TRUE(rig.Input(Silhouette(9)));
  EXPECT_DOUBLE_EQ(X(Silhouette(4)), SilhouetteStrip::StartX(3));

  // Quick finds overlap their slides and still end on whole slots.
  for (int n : {1, 2, 4, 5, 6, 7, 8, 9, 10}) {
    ASSERT_TRUE(rig.Click(HistorySprite(n), 0.0)) << n;
    rig.Wait(0.3);
  }
  rig.Wait(2.0);
  FindInView(1, 12);
  FindInView(2, 11);
  rig.Wait(2.0);
  for (int i = 1; i <= 12; ++i) EXPECT_DOUBLE_EQ(X(Silhouette(i)), wall().strip().X(i)) << i;
  EXPECT_DOUBLE_EQ(wall().strip().X(12), SilhouetteStrip::StartX(1));
  EXPECT_DOUBLE_EQ(rig.Alpha(SilhouetteStrip::kLast), 1.0);
  EXPECT_DOUBLE_EQ(rig.Alpha("anm_hofamilyhistory_symbols"), 0.0);
  ASSERT_TRUE(rig.Click(HistorySprite(13), 0.0));
  rig.Wait(3.0);
  EXPECT_EQ(rig.Entry(kHistoryWin).done, 1);
  ASSERT_TRUE(rig.Click("obj_int_dialog_ho_button", 0.0));
  rig.Wait(3.0);
  EXPECT_TRUE(rig.hubs().common_impl.IsEventDone(kHistoryWin));
  EXPECT_THAT(rig.Items(), Contains("inv_hatchring"));
  EXPECT_EQ(rig.CurrentRoom(), "rm_basementcorridor");
}

TEST_F(StripSceneTest, LeavingAndComingBackKeepsTheStripAsItWas) {
  BeginWall(rig, {});
  EnterWall(rig);
  ASSERT_TRUE(rig.Click(HistorySprite(2), 0.0));
  rig.Wait(2.5);
  const double x3 = X(Silhouette(3));
  BackToCorridor(rig);
  EnterWall(rig);
  EXPECT_DOUBLE_EQ(X(Silhouette(3)), x3);
  EXPECT_DOUBLE_EQ(rig.Alpha(Silhouette(2)), 0.0);
  EXPECT_TRUE(rig.Input(Silhouette(9)));
  EXPECT_TRUE(rig.hubs().interface.TaskPanelShown());
}

// The restore cases of the wall: the item phase, a mid-find, the thirteenth.
TEST_F(StripSceneTest, AReloadRebuildsTheStripFromProgress) {
  {
    RoomChapterRig r{testing_support::BasementCorridorSetup()};
    BeginWall(r, {}, [](ProgressSet& set) {
      set.events.erase("use_raysportrait");
      set.events.erase(kHistoryWin);
    });
    EnterWall(r);
    EXPECT_FALSE(r.hubs().interface.TaskPanelShown());
    EXPECT_DOUBLE_EQ(r.Alpha(HoHofamilyhistory::kLayer), 0.0);
    EXPECT_FALSE(r.scene().Exists("obj_hofamilyhistory_use_grandfathersportrait"));
    EXPECT_TRUE(r.scene().Exists("obj_hofamilyhistory_use_raysportrait"));
    EXPECT_EQ(static_cast<int>(
                  r.scene().GetNum("anm_hofamilyhistory_use_grandfathersportrait", Num::frame)),
              300);
    EXPECT_TRUE(r.Entry(kHistoryWin).use_object.value_or(false));
  }
  {
    RoomChapterRig r{testing_support::BasementCorridorSetup()};
    BeginWall(r, {3, 12});
    EnterWall(r);
    EXPECT_DOUBLE_EQ(r.Alpha(HoHofamilyhistory::kLayer), 1.0);
    EXPECT_DOUBLE_EQ(r.Alpha(Silhouette(3)), 0.0);
    EXPECT_DOUBLE_EQ(r.Alpha(Silhouette(12)), 0.0);
    EXPECT_DOUBLE_EQ(r.scene().GetNum(Silhouette(4), Num::pos_x), SilhouetteStrip::StartX(3));
    EXPECT_DOUBLE_EQ(r.scene().GetNum(Silhouette(11), Num::pos_x), SilhouetteStrip::StartX(10));
    EXPECT_TRUE(r.Input(Silhouette(9)));
    EXPECT_TRUE(r.Input(Silhouette(10)));
    EXPECT_FALSE(r.Input(Silhouette(11)));
    EXPECT_FALSE(r.scene().Exists("spr_hofamilyhistory_portrait1"));
    EXPECT_TRUE(r.scene().Exists("spr_hofamilyhistory_portrait2"));
    EXPECT_FALSE(r.Input(HistorySprite(13)));
  }
  {
    RoomChapterRig r{testing_support::BasementCorridorSetup()};
    BeginWall(r, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    EnterWall(r);
    EXPECT_DOUBLE_EQ(r.Alpha(SilhouetteStrip::kLast), 1.0);
    EXPECT_DOUBLE_EQ(r.Alpha("anm_hofamilyhistory_symbols"), 0.0);
    EXPECT_TRUE(r.Input(HistorySprite(13)));
    EXPECT_TRUE(r.Click(HistorySprite(13), 0.0));
  }
}

// Only offered silhouettes lead the hint: never objects 9 to 13 at the start.
TEST_F(StripSceneTest, HintsKeepToTheOfferedSilhouettes) {
  BeginWall(rig, {});
  EnterWall(rig);
  for (int draw = 0; draw < 30; ++draw) {
    std::optional<Value> hint;
    rig.Run([&] { hint = rig.hubs().interface.TaskPanelGetHoHint(); });
    ASSERT_TRUE(hint);
    const std::string text = hint->dump();
    bool offered = false;
    for (int i = 1; i <= 8; ++i)
      offered = offered || text.find("\"" + Silhouette(i) + "\"") != std::string::npos;
    EXPECT_TRUE(offered) << text;
    for (int i = 9; i <= 13; ++i)
      EXPECT_EQ(text.find("\"" + Silhouette(i) + "\""), std::string::npos) << text;
  }
}

// Dropped from the bar: each portrait hangs, its event is set, the lock goes
// and the corridor shows it at once; the last one starts the find phase.
TEST_F(StripSceneTest, PortraitsDroppedOnTheirFramesHangAndShowInTheCorridorAtOnce) {
  rig.Begin();
  GivePortraits();
  // A portrait dropped on the corridor's gate enters the wall.
  rig.Drop("inv_raysportrait", kHistoryGate, 2.0);
  ASSERT_EQ(rig.CurrentRoom(), kHistoryScene);
  EXPECT_TRUE(rig.Has("inv_raysportrait"));
  const std::vector<std::string> pictures = {"greatgrandfather", "ancestor", "grangmater"};
  for (std::size_t i = 0; i < kPortraits.size(); ++i) {
    const std::string& p = kPortraits[i];
    rig.Drop("inv_" + p, "obj_hofamilyhistory_use_" + p, 3.0);
    EXPECT_TRUE(rig.IsDone("use_" + p)) << p;
    EXPECT_TRUE(rig.InputFree()) << p;
    EXPECT_FALSE(rig.Has("inv_" + p)) << p;
    EXPECT_DOUBLE_EQ(rig.Alpha("spr_basementcorridor_hofamilyhistory_picture_" + pictures[i]), 1.0)
        << p;
  }
  EXPECT_DOUBLE_EQ(rig.Alpha(HoHofamilyhistory::kLayer), 1.0);
  EXPECT_TRUE(rig.hubs().interface.TaskPanelShown());
  rig.Quit();
  BackToCorridor(rig);
  for (const std::string& picture : pictures)
    EXPECT_DOUBLE_EQ(rig.Alpha("spr_basementcorridor_hofamilyhistory_picture_" + picture), 1.0)
        << picture;
}

// The hang runs for the scene's step and again for the corridor's call of
// the event: the frame is deleted once.
TEST_F(StripSceneTest, APortraitHungInPlayDeletesItsFrameOnce) {
  rig.Begin();
  GivePortraits();
  rig.Drop("inv_raysportrait", kHistoryGate, 2.0);
  ASSERT_EQ(rig.CurrentRoom(), kHistoryScene);
  rig.Drop("inv_raysportrait", "obj_hofamilyhistory_use_raysportrait", 3.0);
  ASSERT_TRUE(rig.IsDone("use_raysportrait"));
  EXPECT_FALSE(rig.Exists("obj_hofamilyhistory_use_raysportrait"));
  EXPECT_EQ(rig.LogCount("scene: delete: no object"), 0);
}

TEST_F(StripSceneTest, TheThornsPieceJoinsTheInventoryInAnyPhase) {
  rig.Begin();
  GivePortraits();
  EnterWall(rig);
  ASSERT_TRUE(rig.Click(HoHofamilyhistory::kThorns, 0.0));
  rig.Wait(1.0);
  EXPECT_TRUE(rig.hubs().common_impl.IsEventDone("get_thorns34"));
  EXPECT_THAT(rig.Items(), Contains("inv_thorns44"));
  EXPECT_EQ(rig.CurrentRoom(), kHistoryScene);
}

}  // namespace
}  // namespace game::level1
