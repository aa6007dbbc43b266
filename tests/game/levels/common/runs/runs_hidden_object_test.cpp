// Hidden-object runs: finds and marks kept in the scene's win entry, the
// item placement by drop, the completion with its exit room, and the whole
// record restored after a reload of the chapter.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "support/chapter/chapter_rig.h"
#include "support/framework/runs_world.h"

namespace game {
namespace {

using platform::Num;
using platform::Value;
using testing::ElementsAre;
using testing_support::ChapterRig;
using testing_support::RunsWorld;

// Checks how hidden-object scenes record finds, marks and completion, and how they rebuild
// themselves from that record. Finds and marks are written through Cmn into the scene's win entry,
// and CommonImpl answers its questions from the same entry. The first tests use the light
// RunsWorld. The later ones use a whole chapter, where the room has to be entered and its change
// waited out before anything is placed, found or completed. ProcessHoStart is the step that brings
// a scene back in line with its saved rows.
TEST(RunRulesHoTest, TaskIdsCompareAsTextAndBothRowShapesCount) {
  RunsWorld w;
  w.Play({"win_hosearch", "win_fakewall"});
  CommonImpl& rules = w.hubs().common_impl;
  rules.InitHo("hosearch");
  // The same task is found through two objects, once as the text 3 and once as the number 3.
  // Either form of the id then matches both rows, so the count is 2.
  w.hubs().cmn.MiniHoTaskFind("spr_a", Value("3"), std::string("ho_hosearch"), true);
  w.hubs().cmn.MiniHoTaskFind("spr_b", Value(3), std::string("ho_hosearch"), true);
  EXPECT_TRUE(rules.IsFound("hosearch", Value(3)));
  EXPECT_EQ(rules.CountTaskFound("hosearch", Value("3")), 2);
  EXPECT_TRUE(rules.HoTaskIsFound("hosearch", "spr_b"));
  EXPECT_FALSE(rules.IsFound("hosearch", Value(4)));
  EXPECT_EQ(w.Entry("win_hosearch").start, 1);
  // A zone's mini search writes into the zone's own entry.
  w.hubs().cmn.MiniHoTaskFind("spr_brick", Value("brick"), std::string("zz_fakewall"), true);
  // The prefixes ho_ and zz_ are dropped to reach win_hosearch and win_fakewall. The brick
  // therefore counts for the wall and leaves the other scene at 2.
  EXPECT_EQ(rules.GetCompletedTaskCount("fakewall"), 1);
  EXPECT_EQ(rules.GetCompletedTaskCount("hosearch"), 2);
}

TEST(RunRulesHoTest, TaskMarkLiftsOnlyWithItsLastSubtask) {
  RunsWorld w;
  w.Play({"win_hosearch"});
  Cmn& cmn = w.hubs().cmn;
  // The mark has three parts. Asking with a subtask looks at that part, and asking with no subtask
  // looks at the whole mark, which c still holds after a and b are lifted.
  cmn.SetMarkedTask("hosearch", "vase", std::vector<std::string>{"a", "b", "c"});
  cmn.UnmarkTask("hosearch", "vase", std::string("a"));
  EXPECT_TRUE(cmn.IsUnmarkedTask("hosearch", "vase", std::string("a")));
  EXPECT_FALSE(cmn.IsUnmarkedTask("hosearch", "vase", std::nullopt));
  cmn.UnmarkTask("hosearch", "vase", std::string("b"));
  EXPECT_FALSE(cmn.IsUnmarkedTask("hosearch", "vase", std::nullopt));
  cmn.UnmarkTask("hosearch", "vase", std::string("c"));
  EXPECT_TRUE(cmn.IsUnmarkedTask("hosearch", "vase", std::nullopt));
  // A single subtask still answers as lifted after the whole mark has gone.
  EXPECT_TRUE(cmn.IsUnmarkedTask("hosearch", "vase", std::string("b")));

  CommonImpl& rules = w.hubs().common_impl;
  // An item's mark has no subtasks, so one call lifts it.
  rules.SetMarkedItem("hosearch", "key");
  EXPECT_FALSE(rules.IsUnmarkedItem("hosearch", "key"));
  rules.UnmarkItem("hosearch", "key");
  EXPECT_TRUE(rules.IsUnmarkedItem("hosearch", "key"));
}

// The desk scene with a panel item and its use place, as the item panel makes them.
class HoItemTest : public testing::Test {
 protected:
  // The pieces are created after the room has been entered, because the use place hangs under
  // ho_desk. The item hangs under the level root at the same coordinates, so at the start it lies
  // over its place.
  void SetUp() override {
    rig.NewProfile();
    rig.Start();
    rig.GotoRoom("ho_desk");
    rig.Wait(0.6);
    Place("obj_desk_use_ring", 300.0, "ho_desk");
    Place("itm_desk_ring", 300.0, std::string(platform::roots::kLevel));
  }
  // Input is switched on because a place that takes no input accepts no drop. The size of 60
  // decides how far the item may lie from the place and still hit it.
  void Place(const std::string& name, double x, const std::string& parent) {
    platform::Object* o = rig.scene().Create(platform::ObjectKind::Spr, name, parent);
    rig.scene().SetNum(*o, Num::pos_x, x);
    rig.scene().SetNum(*o, Num::pos_y, 300.0);
    rig.scene().SetNum(*o, Num::width, 60.0);
    rig.scene().SetNum(*o, Num::height, 60.0);
    rig.scene().SetNum(*o, Num::input, 1.0);
  }
  // The call runs inside the rig, so its result comes out through the captured flag. No delay
  // means that the item is recorded at once.
  bool Find(std::optional<double> delay) {
    bool placed = false;
    rig.Run([&] { placed = rig.hubs().cmn.HoItemFind("itm_desk_ring", true, delay); });
    return placed;
  }
  // Dereferences the list of finds, so the scene must have been started first; both tests call
  // InitHo before they read it. The reference shows later additions too.
  const Value& Found() { return *rig.progress().events["win_desk"].found; }

  ChapterRig rig{testing_support::FixtureChapterSetup()};
};

TEST_F(HoItemTest, DropOverTheUsePlaceRecordsTheItemRowAndDeletesThePlace) {
  rig.Run([&] { rig.hubs().cmn.InitHo("desk"); });
  // At 700 the item is 400 away from a place 60 wide, so the drop misses and nothing is placed. At
  // 305 it is 5 away and hits.
  rig.scene().SetNum("itm_desk_ring", Num::pos_x, 700.0);
  EXPECT_FALSE(Find(std::nullopt));
  rig.scene().SetNum("itm_desk_ring", Num::pos_x, 305.0);
  EXPECT_TRUE(Find(std::nullopt));
  // An item's row carries the key item where a find carries task, and it also names the use place
  // as target.
  EXPECT_EQ(Found(), Value::array({Value{{"item", "ring"},
                                         {"object", "itm_desk_ring"},
                                         {"target", "obj_desk_use_ring"}}}));
  // With the place gone, a second drop has nothing to hit.
  EXPECT_FALSE(rig.scene().Exists("obj_desk_use_ring"));
}

TEST_F(HoItemTest, DelayedPlacementHidesTheItemAtOnceAndRecordsLater) {
  rig.Run([&] { rig.hubs().cmn.InitHo("desk"); });
  // The call reports success at once although the row is still to come. Meanwhile the item is
  // invisible and the place takes no input, so neither can be used twice during the second of
  // delay.
  EXPECT_TRUE(Find(1.0));
  EXPECT_EQ(rig.scene().GetNum("itm_desk_ring", Num::alp), 0.0);
  EXPECT_EQ(rig.scene().GetNum("obj_desk_use_ring", Num::input), 0.0);
  EXPECT_TRUE(Found().empty());
  rig.Wait(1.0);
  EXPECT_EQ(Found().size(), 1u);
  // A deaf place takes nothing.
  Place("obj_desk_use_pen", 300.0, "ho_desk");
  rig.scene().SetNum("obj_desk_use_pen", Num::input, 0.0);
  bool placed = true;
  rig.Run([&] { placed = rig.hubs().cmn.HoItemFind("itm_desk_pen", true, std::nullopt); });
  EXPECT_FALSE(placed);
}

TEST(RunRulesHoReloadTest, FindsAndMarksComeBackAfterAReload) {
  ChapterRig rig{testing_support::FixtureChapterSetup()};
  rig.NewProfile();
  rig.Start();
  rig.GotoRoom("ho_desk");
  rig.Wait(0.6);
  // InitHo comes first because the marks and the find go into the entry that it starts.
  rig.Run([&] {
    Cmn& cmn = rig.hubs().cmn;
    cmn.InitHo("desk");
    cmn.SetMarkedTask("desk", "ring", std::vector<std::string>{"box", "lid"});
    cmn.HoTaskFind("spr_desk_pen", Value(3), true);
    cmn.UnmarkTask("desk", "ring", std::string("box"));
  });
  rig.GotoRoom("rm_study");  // the move saves the profile
  rig.Wait(0.6);

  // The restart drops the world and leaves the saved profile, so what is read below has been
  // through a save and a load.
  rig.Restart();
  rig.Start();
  rig.GotoRoom("ho_desk");
  rig.Wait(0.6);
  // The room is built whole again, so the pen found earlier is back until ProcessHoStart removes
  // it by its saved row.
  EXPECT_TRUE(rig.scene().Exists("spr_desk_pen"));
  // A damaged row naming an object outside the scene deletes nothing.
  rig.progress().events["win_desk"].found->push_back(Value{{"task", 9}, {"object", "rm_study"}});
  rig.Run([&] { rig.hubs().common_impl.ProcessHoStart("desk"); });
  EXPECT_FALSE(rig.scene().Exists("spr_desk_pen"));
  EXPECT_TRUE(rig.scene().Exists("rm_study"));
  // The damaged row is taken out again, because it would count as a second completed task below.
  rig.progress().events["win_desk"].found->erase(
      rig.progress().events["win_desk"].found->end() - 1);
  EXPECT_TRUE(rig.scene().Exists("spr_desk_ring"));
  CommonImpl& rules = rig.hubs().common_impl;
  // The id was recorded as a number and is asked for as text, so the comparison as text must also
  // hold for loaded rows.
  EXPECT_TRUE(rules.IsFound("desk", Value("3")));
  EXPECT_EQ(rules.GetCompletedTaskCount("desk"), 1);
  // Only box was lifted before the save. Lid still holds the mark, so the whole task stays marked.
  EXPECT_TRUE(rules.IsUnmarkedTask("desk", "ring", std::string("box")));
  EXPECT_FALSE(rules.IsUnmarkedTask("desk", "ring", std::string("lid")));
  EXPECT_FALSE(rules.IsUnmarkedTask("desk", "ring", std::nullopt));
  EXPECT_EQ(rig.progress().events["win_desk"].start, 1);
}

// Each entry of a started scene runs the clean-up again: what an earlier
// entry of the same world took is gone, and that is no fault to report.
TEST(RunRulesHoReloadTest, AnEntryAfterTheFoundObjectsAreGoneWritesNoTrace) {
  ChapterRig rig{testing_support::FixtureChapterSetup()};
  rig.NewProfile();
  rig.Start();
  rig.GotoRoom("ho_desk");
  rig.Wait(0.6);
  rig.Run([&] {
    rig.hubs().cmn.InitHo("desk");
    rig.hubs().cmn.HoTaskFind("spr_desk_pen", Value(3), true);
  });
  // By the second pass at the latest, the row names an object that no longer exists. That must not
  // be traced.
  for (int entry = 0; entry < 2; ++entry)
    rig.Run([&] { rig.hubs().common_impl.ProcessHoStart("desk"); });
  EXPECT_FALSE(rig.scene().Exists("spr_desk_pen"));
  EXPECT_EQ(rig.LogCount("is not of the scene"), 0);
  // A row naming what lies outside the scene is still told.
  rig.progress().events["win_desk"].found->push_back(Value{{"task", 9}, {"object", "rm_study"}});
  rig.Run([&] { rig.hubs().common_impl.ProcessHoStart("desk"); });
  // This object exists but belongs elsewhere, which is the case that gets a trace, unlike one that
  // is merely gone.
  EXPECT_EQ(rig.LogCount("'rm_study' is not of the scene"), 1);
}

TEST(RunRulesHoCompletionTest, CompletionWinsTheSceneAndItsDialogLeadsToTheExitRoom) {
  ChapterRig rig{testing_support::FixtureChapterSetup()};
  rig.NewProfile();
  rig.Start();
  rig.GotoRoom("ho_desk");
  rig.Wait(0.6);
  (*rig.world().game().relations)["ho_desk"] = Value{{"exitroom", "rm_study"}};
  // No scene is named, so the completion applies to the room the player is in.
  rig.Run([&] { rig.hubs().common_impl.DialogHo_Show(std::nullopt); });
  EXPECT_EQ(rig.progress().events["win_desk"].done, 1);
  // The profile names the exit room as soon as the dialog shows, before hiding it makes the move.
  // It comes from the relation set above.
  EXPECT_EQ(rig.progress().common.currentroom, "rm_study");
  // Cleared here so that the reward found below can only have come with the hiding of the dialog.
  rig.journal().Clear();
  rig.Run([&] { rig.hubs().common_impl.DialogHo_Hide(std::string("ho_desk")); });
  rig.Wait(1.0);
  EXPECT_EQ(rig.room().GetCurrent(), "rm_study");
  // The win's reward came with it.
  EXPECT_THAT(rig.journal().With({"run win_desk instant"}), testing::SizeIs(1));
}

// The completion message, as a panel sends it at the last find, is reported
// on phones and tablets with the scene's name; the desktop reports nothing.
TEST(RunRulesHoCompletionTest, CompletionIsReportedOnPhonesAndTabletsWithTheScenesName) {
  struct Case {
    const char* platform;
    Value message;
    std::vector<std::string> expected;
  };
  // An empty message falls back to the room entered, ho_desk, reported as desk. The second message
  // names zz_cabinet, which wins over the room and is reported without its prefix.
  const std::vector<Case> cases = {
      {"ios", Value::object(), {"desk"}},
      {"android", Value{{"ho_name", "zz_cabinet"}}, {"cabinet"}},
      {"pc", Value::object(), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.platform);
    platform::DeviceProfile device;
    device.platform = c.platform;
    device.device = std::string(c.platform) == "pc" ? "desktop" : "phone";
    // The device is part of the chapter's setup, so each case needs a rig of its own.
    ChapterRig rig(testing_support::FixtureChapterSetup(device));
    rig.NewProfile();
    rig.Start();
    rig.GotoRoom("ho_desk");
    rig.Wait(0.6);
    // Drops the calls made while the chapter started, so that only those caused by the message are
    // searched.
    rig.platform().bridge().ClearJournal();
    rig.Run([&] { rig.platform().bus().Send("Event_DialogHo_Show", c.message); });
    // The bridge also records other calls. Only analytics events of this one kind are kept, by
    // their name field.
    std::vector<std::string> reported;
    for (const Value& call : rig.platform().bridge().Journal())
      if (call["name"] == "analyticsEvent" && call["fields"]["event"] == "hidden_object_complete")
        reported.push_back(call["fields"]["name"].get<std::string>());
    EXPECT_EQ(reported, c.expected);
  }
}

}  // namespace
}  // namespace game
