/*
 * Moves a player through the rooms and zones of a fixture chapter and compares three views of the
 * position: the record kept by the common hub, the room on screen and the saved progress. The
 * record changes at the request while the screen follows after the fades, so the tests wait
 * between a request and a check of the screen. Moves are made through the hub, through the named
 * operation of the "common" module and through clicks on gates. The journal shows in which order
 * room hooks and event handlers ran.
 */
#include "game/shared/common/navigation.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "support/chapter/chapter_rig.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using testing_support::ChapterRig;

// Every test begins with a new profile and a started chapter, standing in rm_hall. The profile has
// to exist before the start.
class NavigationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rig.NewProfile();
    rig.Start();
  }
  std::optional<std::string> Recorded() { return rig.hubs().common.GetCurrentRoom(); }
  // Reads the progress set directly instead of asking the hub, so a record that changed without
  // reaching the progress would show up.
  std::optional<std::string> Saved() { return rig.progress().common.currentroom; }

  ChapterRig rig{testing_support::FixtureChapterSetup()};
};

TEST_F(NavigationTest, FirstEntryRecordsTheTargetAsCurrentAndPrevious) {
  // With no earlier room to remember, the first entry makes rm_hall its own previous room.
  EXPECT_EQ(Recorded(), "rm_hall");
  EXPECT_EQ(rig.hubs().common.GetPrevRoom(), "rm_hall");
  EXPECT_EQ(Saved(), "rm_hall");
  rig.Wait(1.0);
  rig.GotoRoom("rm_study");
  // Recorded at once, on screen only from the end of the fade-in.
  EXPECT_EQ(Recorded(), "rm_study");
  EXPECT_EQ(rig.hubs().common.GetPrevRoom(), "rm_hall");
  EXPECT_EQ(rig.room().GetCurrent(), "rm_hall");
  EXPECT_EQ(Saved(), "rm_study");
}

TEST_F(NavigationTest, UnrecordedRoomsAreShownWithoutChangingTheRecord) {
  rig.Wait(1.0);
  // With no_record the puzzle is shown while current room and progress stay at rm_hall.
  rig.Run([&] { rig.hubs().common.GotoRoom("mg_lock", {.fade = false, .no_record = true}); });
  rig.Wait(0.5);
  EXPECT_EQ(rig.room().GetCurrent(), "mg_lock");
  EXPECT_EQ(Recorded(), "rm_hall");
  EXPECT_EQ(Saved(), "rm_hall");
  // So does every move while the menu runs.
  rig.hubs().cmn.is_inmenunow = true;
  rig.GotoRoom("rm_study");
  rig.Wait(0.5);
  EXPECT_EQ(rig.room().GetCurrent(), "rm_study");
  EXPECT_EQ(Recorded(), "rm_hall");
  EXPECT_EQ(Saved(), "rm_hall");
}

// The toolkit's named call gives its flags by position; they reach the move
// as the hub's options do.
TEST_F(NavigationTest, NamedMoveTakesItsFlagsByPosition) {
  struct Case {
    const char* what;
    platform::Value args;
    std::string recorded;
  };
  // The rows share one rig, so their order matters: the first two must leave the record at
  // rm_hall, and only the last, whose third position is missing, moves it to rm_study.
  const Case cases[] = {
      {"do not record", platform::Value::array({"rm_study", false, true}), "rm_hall"},
      {"a number counts as the flag", platform::Value::array({"mg_lock", 0, 1}), "rm_hall"},
      {"recorded when absent", platform::Value::array({"rm_study", false}), "rm_study"},
  };
  for (const Case& c : cases) {
    // Lets the previous row's transition finish before the next move is requested.
    rig.Wait(1.0);
    rig.Run([&] { rig.world().Find("common")->CallOperation("GotoRoom", c.args); });
    rig.Wait(0.5);
    EXPECT_EQ(rig.room().GetCurrent(), c.args[0].get<std::string>()) << c.what;
    EXPECT_EQ(Recorded(), c.recorded) << c.what;
  }
}

TEST_F(NavigationTest, QueuedHandlersRunInsideTheRequestBeforeThePreOpen) {
  rig.Wait(1.0);
  rig.Fire("use_letter");  // owned by the study: waits for it
  rig.journal().Clear();
  rig.GotoRoom("rm_study");
  // The owner's handler sees the old room on screen and the new one recorded.
  EXPECT_THAT(rig.journal().With({"rm_", "run"}),
              ElementsAre("rm_hall.PreClose", "run use_letter rm_study rm_hall|rm_study"));
  // The pre-open comes only once the fade-out is over. Up to then the last matching entry is still
  // the handler's run.
  rig.Wait(0.25);
  EXPECT_EQ(rig.journal().With({"rm_", "run"}).back(), "rm_study.PreOpen");
}

TEST_F(NavigationTest, ZoneListFollowsTheRequestsAndTheZoneBelowIsRemembered) {
  rig.Wait(1.0);
  rig.GotoSubRoom("zz_cabinet");
  rig.Wait(0.5);
  rig.GotoSubRoom("zz_drawer");
  // The list is returned as a pointer that may be null, hence the assertion before it is read.
  const std::vector<std::string>* zones = rig.hubs().common.GetListSubRoom();
  ASSERT_NE(zones, nullptr);
  EXPECT_THAT(*zones, ElementsAre("zz_cabinet", "zz_drawer"));
  EXPECT_EQ(rig.hubs().common.GetCurrentSubRoom(), "zz_drawer");
  rig.Wait(0.5);
  // Closing drops only the top zone: from zz_cabinet, zz_drawer the cabinet remains and becomes
  // current again.
  rig.Run([&] { rig.hubs().common.CloseSubRoom(); });
  EXPECT_EQ(rig.hubs().common.GetCurrentSubRoom(), "zz_cabinet");
  EXPECT_TRUE(rig.hubs().common.IsInSubRoom());
  rig.Run([&] { rig.hubs().common.CloseSubRoomAll(); });
  EXPECT_FALSE(rig.hubs().common.IsInSubRoom());
  EXPECT_EQ(rig.hubs().common.GetCurrentSubRoom(), std::nullopt);
  // With no zone open, closing changes nothing.
  rig.Wait(0.6);
  rig.Run([&] { rig.hubs().common.CloseSubRoom(); });
  EXPECT_THAT(*rig.hubs().common.GetListSubRoom(), ElementsAre());
  EXPECT_TRUE(rig.subroom().List().empty());
}

TEST_F(NavigationTest, ZoneHandlersRunBeforeTheZoneOpens) {
  rig.Wait(1.0);
  rig.Fire("get_letter");
  rig.journal().Clear();
  rig.GotoSubRoom("zz_cabinet");
  // Both entries are there without any wait, so a zone's handler and pre-open run inside the
  // request. The room pair stays rm_hall|rm_hall because opening a zone is not a room change.
  EXPECT_THAT(rig.journal().With({"zz_", "run"}),
              ElementsAre("run get_letter zz_cabinet rm_hall|rm_hall", "zz_cabinet.PreOpen"));
  EXPECT_EQ(rig.scene().GetNum("spr_cabinet_letter", platform::Num::visible), 0.0);
}

TEST_F(NavigationTest, GatesOfTheSceneDataMoveThePlayer) {
  rig.Wait(1.0);
  EXPECT_TRUE(rig.platform().Click("gzz_hall_cabinet"));
  rig.Wait(0.5);
  EXPECT_EQ(rig.hubs().common.GetCurrentSubRoom(), "zz_cabinet");
  EXPECT_TRUE(rig.platform().Click("gzz_cabinet_drawer"));
  rig.Wait(0.5);
  EXPECT_EQ(rig.hubs().common.GetCurrentSubRoom(), "zz_drawer");
  // The zones are closed first so that the next click goes to a gate of the room itself.
  rig.Run([&] { rig.hubs().common.CloseSubRoomAll(); });
  rig.Wait(0.5);
  EXPECT_TRUE(rig.platform().Click("grm_hall_study"));
  rig.Wait(0.5);
  EXPECT_EQ(rig.room().GetCurrent(), "rm_study");
  // The toolkit reaches navigation by name.
  rig.Run([&] {
    // The two nulls stand for flags that were not given, so the move takes place with the default
    // options.
    const platform::Value args = platform::Value::array({"ho_desk", nullptr, nullptr});
    rig.world().Find("common")->CallOperation("GotoRoom", args);
  });
  rig.Wait(0.5);
  EXPECT_EQ(rig.room().GetCurrent(), "ho_desk");
}

}  // namespace
}  // namespace game
