// Relations of the fixture chapter's places, zone completion, the zoom and
// the dim, through the real room and zone switches.
#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "game/shared/protocols.h"
#include "support/hud/places_rig.h"

namespace {

using platform::Num;
using platform::Value;
using testing_support::PlacesRig;

// Works on the rig's fixture chapter and fires progress events through the rig, so queries see the
// same records as the running game.
class LdPlaces : public ::testing::Test {
 protected:
  // The relations are answered from tables. They have to be built before the first query.
  void SetUp() override { r.BuildTables(); }
  game::Ld& ld() { return r.ld(); }
  void Done(const std::string& event) { r.rig.Fire(event); }
  PlacesRig r;
};

// Covers the queries from room to room, from room to mini-game and from zone to zone, first with
// nothing open and then with two zones open.
TEST_F(LdPlaces, RoomsAndNestedZonesKnowTheirParentsAndGates) {
  EXPECT_EQ(ld().Room.Current(), "rm_hall");
  EXPECT_EQ(ld().Room.Parent("rm_study"), "rm_hall");
  EXPECT_EQ(ld().Room.ParentGate("rm_study"), "grm_hall_study");
  EXPECT_EQ(ld().Room.GateAwailable("rm_study"), true);
  // Availability follows the gate's input flag at the moment of the question and is not stored
  // with the tables.
  r.SetInput("grm_hall_study", false);
  EXPECT_EQ(ld().Room.GateAwailable("rm_study"), false);
  EXPECT_EQ(ld().Room.Parent("ho_desk"), "rm_study");
  EXPECT_EQ(ld().Room.ParentGate("mg_lock"), "gmg_study_lock");
  // The start room has no parent: no gate, no answer.
  EXPECT_EQ(ld().Room.Parent("rm_hall"), std::nullopt);
  EXPECT_EQ(ld().Room.ParentGate("rm_hall"), std::nullopt);
  EXPECT_EQ(ld().Room.GateAwailable("rm_hall"), std::nullopt);

  EXPECT_EQ(ld().SubRoom.Owner("zz_drawer"), "zz_cabinet");
  // Owner answers only for a zone inside another zone. Parent falls back to the room, so
  // zz_cabinet has no owner but has rm_hall as its parent.
  EXPECT_EQ(ld().SubRoom.Owner("zz_cabinet"), std::nullopt);
  EXPECT_TRUE(ld().SubRoom.IsOwned("zz_drawer"));
  EXPECT_EQ(ld().SubRoom.Parent("zz_drawer"), "zz_cabinet");
  EXPECT_EQ(ld().SubRoom.Parent("zz_cabinet"), "rm_hall");
  EXPECT_EQ(ld().SubRoom.Gate("zz_drawer"), "gzz_cabinet_drawer");
  // Gate is the entrance to the zone itself, OwnerGate the entrance to the zone that holds it.
  EXPECT_EQ(ld().SubRoom.OwnerGate("zz_drawer"), "gzz_hall_cabinet");
  EXPECT_EQ(ld().SubRoom.Current(), std::nullopt);
  // An empty argument means the zone open now; with none open there is no answer.
  EXPECT_EQ(ld().SubRoom.Gate(std::nullopt), std::nullopt);
  // Nested zones are listed under the room too, so zz_drawer appears although its direct parent is
  // the cabinet.
  EXPECT_EQ(r.toolkit().smart_hint().SmartHint_GetZzListInRoom("rm_hall"),
            (std::vector<std::string>{"zz_cabinet", "zz_drawer"}));

  r.Click("gzz_hall_cabinet");
  r.rig.Wait(1.0);
  EXPECT_EQ(ld().SubRoom.Current(), "zz_cabinet");
  EXPECT_EQ(ld().SubRoom.Gate(std::nullopt), "gzz_hall_cabinet");
  r.Click("gzz_cabinet_drawer");
  r.rig.Wait(1.0);
  EXPECT_EQ(ld().SubRoom.Current(), "zz_drawer");
  EXPECT_EQ(ld().SubRoom.Parent(std::nullopt), "zz_cabinet");

  // The zone is on screen, yet this is still false: Opened reads progress and turns true with the
  // event opn_cabinet.
  EXPECT_FALSE(ld().Room.Opened("zz_cabinet"));
  Done("opn_cabinet");
  EXPECT_TRUE(ld().Room.Opened("zz_cabinet"));
  EXPECT_FALSE(ld().Room.Opened("rm_nowhere"));
}

// A progress event stands for its zone, so get_letter and opn_cabinet ask about the same one. The
// zone counts as complete once both are done.
TEST_F(LdPlaces, AZoneIsCompleteAfterItsLastStepAndStaysSo) {
  EXPECT_FALSE(ld().ZzCompleteCheck("get_letter", {}));
  Done("opn_cabinet");
  EXPECT_FALSE(ld().ZzCompleteCheck("get_letter", {}));
  Done("get_letter");
  EXPECT_TRUE(ld().ZzCompleteCheck("get_letter", {}));
  // From the cache: progress is not looked at again within the chapter run.
  r.rig.progress().events["get_letter"].done = 0;
  // Asked through the other event, which shows that the answer is kept for the zone and not for
  // the event.
  EXPECT_TRUE(ld().ZzCompleteCheck("opn_cabinet", {}));

  // By type, without the cache.
  EXPECT_FALSE(ld().ZzCompleteCheck("zz_drawer", {.type = "get"}));
  // invert flips the answer for the same type, so the pair must differ.
  EXPECT_TRUE(ld().ZzCompleteCheck("zz_drawer", {.type = "get", .invert = true}));
  EXPECT_TRUE(ld().ZzCompleteCheck("zz_drawer", {.type = "click"}));

  // get_key belongs to no zone. The answer is false and the call is traced once.
  EXPECT_FALSE(ld().SubRoom.CompleteCheck("get_key", {}));
  EXPECT_EQ(r.rig.LogCount("Error: You try to check not zoomable progress get_key "
                           "(ld_impl:public.ZzCompleteCheck)"),
            1);
}

// Progress alone would complete the drawer. An unread note in it holds the completion back until
// its lock is released.
TEST_F(LdPlaces, APendingNoteKeepsItsZoneIncomplete) {
  r.Click("gzz_hall_cabinet");
  r.rig.Wait(1.0);
  r.Click("gzz_cabinet_drawer");
  r.rig.Wait(1.0);
  platform::SceneGraph& scene = r.rig.scene();
  scene.Create(platform::ObjectKind::Spr, "spr_drawer_note", "zz_drawer");
  scene.Create(platform::ObjectKind::Spr, "spr_drawer_note_big", "zz_drawer");
  r.rig.Run([&] { ld().NoteInit("spr_drawer_note", {}); });
  Done("get_coin");
  // The negative answer must not be kept, since the same question is expected to succeed after the
  // release.
  EXPECT_FALSE(ld().ZzCompleteCheck("get_coin", {}));
  r.rig.Run([&] { ld().NoteRelaseLock("spr_drawer_note"); });
  EXPECT_TRUE(ld().ZzCompleteCheck("get_coin", {}));
}

// Completes the same zone twice, first during loading and then after it, to separate hiding the
// gate from closing the zone.
TEST_F(LdPlaces, CompletingAZoneWhileALevelLoadsOnlyHidesItsGate) {
  r.Click("gzz_hall_cabinet");
  r.rig.Wait(1.0);
  game::SubRoomCompletion done;
  // Asked before its events are done, Complete reports false, and the zone remains open for the
  // calls that follow.
  r.rig.Run([&] { done = ld().SubRoom.Complete("get_letter", std::nullopt); });
  EXPECT_FALSE(done.complete);
  Done("opn_cabinet");
  Done("get_letter");
  r.rig.platform().device().SetLevelLoading(true);
  r.rig.Run([&] { done = ld().SubRoom.Complete("get_letter", std::nullopt); });
  EXPECT_TRUE(done.complete);
  // The result carries the loading state, so a caller can tell a completion without travel from a
  // normal one.
  EXPECT_EQ(done.loading, 1);
  EXPECT_EQ(r.rig.scene().GetNum("gzz_hall_cabinet", Num::visible), 0.0);
  r.rig.Wait(1.0);
  // The wait would have been long enough to close the zone, so it was left open on purpose.
  EXPECT_EQ(ld().SubRoom.Current(), "zz_cabinet");

  r.rig.platform().device().SetLevelLoading(false);
  r.rig.Run([&] { done = ld().SubRoom.Complete("get_letter", std::nullopt); });
  EXPECT_EQ(done.loading, 0);
  r.rig.Wait(1.0);
  // The same call without loading closes the zone, though it had already been reported complete.
  EXPECT_EQ(ld().SubRoom.Current(), std::nullopt);
}

// The developer console's progress run counts as loading.
class ExecutingConsole : public game::DeveloperConsole {
 public:
  ExecutingConsole() : DeveloperConsole("cheater") {}
  // Always true, so the toolkit sees a progress run for the whole test without one being started.
  bool IsProgressExecutingNow() const override { return true; }
};

TEST_F(LdPlaces, CompletingWhileTheConsoleExecutesProgressDoesNotTravel) {
  // Registered under a module name of its own and loaded through the world, so the toolkit finds
  // it the way it finds other modules.
  r.rig.platform().modules().Register("tests/ldplaces/cheater",
                                      [] { return std::make_unique<ExecutingConsole>(); });
  r.rig.Run([&] { r.rig.world().LoadModule("tests/ldplaces/cheater"); });
  Done("win_lock");
  game::SubRoomCompletion done;
  r.rig.Run([&] { done = ld().SubRoom.Complete("win_lock", std::nullopt); });
  EXPECT_TRUE(done.complete);
  EXPECT_EQ(done.loading, 1);
  r.rig.Wait(2.0);
  // The result says complete, but the player stays in the hall.
  EXPECT_EQ(ld().Room.Current(), "rm_hall");
}

TEST_F(LdPlaces, AMiniGameTravelsAndAnUnknownKindAnswersFalse) {
  Done("win_lock");
  game::SubRoomCompletion done;
  // The second argument names the room to travel to when a mini-game is finished.
  r.rig.Run([&] { done = ld().SubRoom.Complete("win_lock", "rm_study"); });
  EXPECT_TRUE(done.complete);
  r.rig.Wait(2.0);
  EXPECT_EQ(ld().Room.Current(), "rm_study");

  Done("win_desk");
  r.rig.Run([&] { done = ld().SubRoom.Complete("win_desk", std::nullopt); });
  // win_desk belongs to a place with the ho prefix, which Complete does not handle: it traces the
  // prefix, answers false and leaves the gate visible.
  EXPECT_FALSE(done.complete);
  EXPECT_EQ(r.rig.LogCount("Error: in ld_impl.SubRoom.Complete. Wrong prefix of zz (allowed zz "
                           "inv mg); ho; "),
            1);
  EXPECT_EQ(r.rig.scene().GetNum("gho_study_desk", Num::visible), 1.0);
}

// Zooms the hall in and out around an object, then dims an open zone and brightens it again.
// Values are read after waits because both effects run over time.
TEST_F(LdPlaces, ZoomAndTintRunOnTheClock) {
  platform::SceneGraph& scene = r.rig.scene();
  const double x0 = scene.GetNum("rm_hall", Num::pos_x);
  r.rig.Run([&] {
    ld().Room.Zoom({.room_obj = "rm_hall", .target_obj = "spr_hall_key", .inout = true});
  });
  r.rig.Wait(0.5);
  // The key stands at (600, 650) in the hall.
  EXPECT_NEAR(scene.GetNum("rm_hall", Num::pos_x), x0 + 512.0 - 1.1 * 600.0, 1e-6);
  EXPECT_NEAR(scene.GetNum("rm_hall", Num::pos_y), 384.0 - 1.1 * 650.0, 1e-6);
  EXPECT_NEAR(scene.GetNum("rm_hall", Num::scale_x), 1.1, 1e-9);
  bool ended = false;
  r.rig.Run([&] {
    // Without inout the same call zooms back to position 0 and scale 1, then runs func_end.
    ld().Room.Zoom(
        {.room_obj = "rm_hall", .target_obj = "spr_hall_key", .func_end = [&] { ended = true; }});
  });
  r.rig.Wait(0.5);
  EXPECT_TRUE(ended);
  EXPECT_NEAR(scene.GetNum("rm_hall", Num::pos_x), 0.0, 1e-6);
  EXPECT_NEAR(scene.GetNum("rm_hall", Num::scale_y), 1.0, 1e-9);

  // An open zone: a parked one stands still.
  r.Click("gzz_hall_cabinet");
  r.rig.Wait(1.0);
  scene.Create(platform::ObjectKind::Spr, "gfx_cabinet_glint", "zz_cabinet");
  // The zone is named without its zz_ prefix. The list exempts spr_cabinet_door from the tint, and
  // the gfx_ object stays bright without being listed.
  r.rig.Run([&] { ld().SubRoom.Tint("cabinet", true, Value::array({"spr_cabinet_door"})); });
  r.rig.Wait(0.2);
  const double midway = scene.GetNum("spr_cabinet_letter", Num::color_r);
  // Between 1.0 and 0.55 after 0.2 s: the colour slides to its value instead of jumping.
  EXPECT_LT(midway, 1.0);
  EXPECT_GT(midway, 0.55);
  r.rig.Wait(0.3);
  EXPECT_NEAR(scene.GetNum("spr_cabinet_letter", Num::color_g), 0.55, 1e-6);
  EXPECT_EQ(scene.GetNum("spr_cabinet_door", Num::color_b), 1.0);
  EXPECT_EQ(scene.GetNum("gfx_cabinet_glint", Num::color_r), 1.0);
  r.rig.Run([&] { ld().SubRoom.Tint("nowhere", false, Value()); });
  EXPECT_EQ(r.rig.LogCount("Error: in ld.SubRoom.Tint, zz not exist"), 1);
  r.rig.Run([&] { ld().SubRoom.Tint("cabinet", false, Value()); });
  r.rig.Wait(0.5);
  EXPECT_NEAR(scene.GetNum("spr_cabinet_letter", Num::color_r), 1.0, 1e-6);
}

TEST_F(LdPlaces, ACompositeItemCompletesThroughTheInventoryAndItsWindow) {
  std::vector<std::string> calls;
  game::Interface& hud = r.rig.hubs().interface;
  // Replaces two interface operations with recorders. They hold calls by reference, so the vector
  // has to outlive the completion below.
  hud.InventoryItemRemove = [&](const std::string& item) { calls.push_back("remove " + item); };
  hud.DeployInvHide = [&] { calls.push_back("hide window"); };
  // Adds a step whose zone is an inventory window: the zone is inv_complex_box, while the item it
  // stands for is inv_box.
  r.Add("get_vase", "get", "int_deploy_inv", "inv_complex_box", "inv_box", "spr_hall_vase");
  Done("get_vase");
  game::SubRoomCompletion done;
  r.rig.Run([&] { done = ld().SubRoom.Complete("get_vase", std::nullopt); });
  EXPECT_TRUE(done.complete);
  // The order counts: the item leaves the inventory first, then its window is hidden.
  EXPECT_EQ(calls, (std::vector<std::string>{"remove inv_box", "hide window"}));
}

}  // namespace
