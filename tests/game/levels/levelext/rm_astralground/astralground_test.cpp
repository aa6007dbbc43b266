// The astral ground on the game's assets: the first entry and the map's
// locks, the hourglasses and the latch, the thrones and the ghosts, the
// flute and the destroyer with the fog, the whip and the spider with the
// angry spirit, the ritual weapon and the portal, Robert's sphere and
// dialogue, and the location voice.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/levels/levelext/rm_astralground/astralground_setup.h"
#include "support/room/room_test_base.h"

namespace {

using platform::Num;
using testing_support::AstralgroundSetup;
using testing_support::RoomChapterRig;

constexpr const char* kSphere = "mg_mgrobertssphere";
constexpr const char* kSphereGate = "gmg_astralground_mgrobertssphere";
constexpr const char* kGhost = "anm_magicthrones_static_ghost";
constexpr const char* kVoice = "obj_astralground_loc_voice";
constexpr const char* kWeaponPlace = "obj_astralground_use_ritualweapon";
constexpr const char* kPickUp = "aud_get_inv_sfx";

class AstralgroundTest : public testing_support::TaskNotingRoomTest {
 protected:
  AstralgroundTest() : TaskNotingRoomTest(AstralgroundSetup()) {}
};

TEST_F(AstralgroundTest, TheFirstEntryLocksTheTwoRoomsBeforeItWithoutMusic) {
  EXPECT_TRUE(rig.IsDone("opn_astralground"));
  EXPECT_EQ(rig.world().record().task_current, "task4_13");
  EXPECT_EQ(rig.Plays("aud_danger_3_mus"), 0);
  struct Case {
    const char* room;
    bool locked;
  };
  const Case map[] = {{"stashofancestors", true}, {"armory", true},   {"astralground", false},
                      {"timelessness", false},    {"hideout", false}, {"pharmacyhall", false}};
  for (const Case& c : map) EXPECT_EQ(rig.MapLocked(c.room), c.locked) << c.room;
  rig.Visit("rm_armory", "rm_astralground");
  for (const Case& c : map) EXPECT_EQ(rig.MapLocked(c.room), c.locked) << c.room << " again";
  EXPECT_EQ(rig.LogCount("no object"), 0);
}

TEST_F(AstralgroundTest, TheLocationVoiceSpeaksOnceAndIsGoneAtEveryLaterEntry) {
  EXPECT_TRUE(rig.Takes(kVoice));
  ASSERT_TRUE(rig.Click(kVoice, 1.0));
  EXPECT_TRUE(rig.IsDone("clk_astralground"));
  EXPECT_TRUE(Shown("bbt_astralground_voice_robert3"));
  EXPECT_EQ(rig.Plays("aud_robert_3_voc"), 1);
  EXPECT_EQ(rig.Plays("aud_danger_3_mus"), 1);
  EXPECT_FALSE(rig.Exists(kVoice));
  rig.Quit();
  EXPECT_FALSE(rig.Exists(kVoice));
  EXPECT_EQ(rig.Plays("aud_robert_3_voc"), 0);
}

TEST_F(AstralgroundTest, TheSandStaysInTheBarWhenItsGateOpensThePedestal) {
  rig.Give({"inv_magicsand"});
  rig.Drop("inv_magicsand", "obj_pedestal_use_magicsand", 1.0);
  EXPECT_FALSE(rig.IsDone("use_magicsand")) << "no zone is open";
  ASSERT_TRUE(rig.Drop("inv_magicsand", "gzz_astralground_pedestal", 3.0));
  EXPECT_EQ(rig.OpenZoneName(), std::optional<std::string>("zz_pedestal"));
  EXPECT_TRUE(rig.Has("inv_magicsand"));
}

struct HourglassOrder {
  const char* first;
  const char* second;
};

class AstralgroundHourglassTest : public AstralgroundTest,
                                  public ::testing::WithParamInterface<HourglassOrder> {};

TEST_P(AstralgroundHourglassTest, TheSecondOpensTheLatchAndTheSpiritClosesItAgain) {
  const HourglassOrder& o = GetParam();
  rig.OpenZone("pedestal");
  Use(o.first, std::string("obj_pedestal_use_") + o.first);
  EXPECT_TRUE(rig.IsDone(std::string("use_") + o.first));
  EXPECT_EQ(rig.Plays("aud_hide_open4"), 0);
  EXPECT_FALSE(rig.Takes("spr_pedestal_keepersspirit"));
  EXPECT_TRUE(rig.Input("spr_pedestal_note1"));
  Use(o.second, std::string("obj_pedestal_use_") + o.second, 5.0);
  EXPECT_EQ(rig.Plays("aud_hide_open4"), 1);
  EXPECT_EQ(rig.Alpha("anm_pedestal_hourglass_left"), 1.0);
  EXPECT_EQ(rig.Alpha("anm_pedestal_hourglass_right"), 1.0);
  EXPECT_TRUE(rig.Takes("spr_pedestal_keepersspirit"));
  EXPECT_FALSE(rig.Input("spr_pedestal_note1"));
  EXPECT_TRUE(rig.InputFree());
  ASSERT_TRUE(rig.Click("spr_pedestal_keepersspirit", 3.0));
  EXPECT_TRUE(rig.Has("inv_keepersspirit"));
  EXPECT_EQ(rig.Plays("aud_hide_close"), 1);
  EXPECT_TRUE(rig.Input("spr_pedestal_note1"));
  EXPECT_TRUE(rig.InputFree());
}

INSTANTIATE_TEST_SUITE_P(BothOrders, AstralgroundHourglassTest,
                         ::testing::Values(HourglassOrder{"magicsand", "sandclock"},
                                           HourglassOrder{"sandclock", "magicsand"}));

struct ThroneOrder {
  const char* first;
  const char* second;
  bool winding_taken;
};

class AstralgroundThroneTest : public AstralgroundTest,
                               public ::testing::WithParamInterface<ThroneOrder> {};

TEST_P(AstralgroundThroneTest, TheSecondSpiritRaisesTheGhostsAndTakesTheWindingAlong) {
  const ThroneOrder& o = GetParam();
  rig.OpenZone("magicthrones");
  if (o.winding_taken) {
    ASSERT_TRUE(rig.Click("spr_magicthrones_weaponwinding", 1.5));
  }
  Use(o.first, std::string("obj_magicthrones_use_") + o.first);
  EXPECT_EQ(rig.Plays("aud_spirits_appear"), 0);
  EXPECT_FALSE(rig.Takes("spr_magicthrones_flute4"));
  const int before = rig.Plays(kPickUp);
  Use(o.second, std::string("obj_magicthrones_use_") + o.second, 5.0);
  EXPECT_TRUE(rig.IsDone("get_weaponwinding"));
  EXPECT_TRUE(rig.Has("inv_weaponwinding"));
  EXPECT_EQ(rig.Plays(kPickUp), before + (o.winding_taken ? 0 : 1));
  EXPECT_EQ(rig.Plays("aud_spirits_appear"), 1);
  EXPECT_EQ(rig.Alpha(kGhost), 1.0);
  EXPECT_TRUE(rig.Takes("spr_magicthrones_flute4"));
  EXPECT_TRUE(rig.Takes("spr_magicthrones_defensedestroyer"));
  EXPECT_TRUE(Shown("bbt_magicthrones_ghosts"));
  EXPECT_EQ(rig.Alpha("anm_astralground_magicthrones_spirits"), 1.0);
  EXPECT_EQ(rig.Alpha("spr_astralground_magicthrones_rulersspirit"), 0.0);
  EXPECT_TRUE(rig.InputFree());
}

INSTANTIATE_TEST_SUITE_P(BothOrders, AstralgroundThroneTest,
                         ::testing::Values(ThroneOrder{"rulersspirit", "keepersspirit", false},
                                           ThroneOrder{"keepersspirit", "rulersspirit", false},
                                           ThroneOrder{"rulersspirit", "keepersspirit", true}));

struct GhostOrder {
  const char* first;
  const char* second;
};

class AstralgroundGhostTest : public AstralgroundTest,
                              public ::testing::WithParamInterface<GhostOrder> {};

TEST_P(AstralgroundGhostTest, TheSecondOfTheFluteAndTheDestroyerDrivesTheGhostsOff) {
  const GhostOrder& o = GetParam();
  Reached({"use_rulersspirit", "use_keepersspirit", "get_weaponwinding"});
  rig.OpenZone("magicthrones");
  ASSERT_TRUE(rig.Click(std::string("spr_magicthrones_") + o.first, 1.5));
  EXPECT_TRUE(rig.IsDone(std::string("get_") + o.first)) << "done at once";
  EXPECT_EQ(rig.Plays("aud_spirits_disappear"), 0);
  EXPECT_EQ(rig.Alpha(kGhost), 1.0);
  ASSERT_TRUE(rig.Click(std::string("spr_magicthrones_") + o.second, 0.3));
  EXPECT_EQ(rig.Plays("aud_spirits_disappear"), 1);
  EXPECT_FALSE(rig.IsDone(std::string("get_") + o.second)) << "done only at the chain's end";
  rig.Wait(6.0);
  EXPECT_TRUE(rig.IsDone(std::string("get_") + o.second));
  EXPECT_EQ(rig.OpenZoneName(), std::nullopt);
  EXPECT_EQ(rig.Alpha("anm_astralground_static_spirit"), 1.0);
  EXPECT_EQ(rig.Alpha("anm_astralground_magicthrones_spirits"), 0.0);
  EXPECT_GE(rig.Plays("aud_monster_env"), 1);
  EXPECT_TRUE(rig.InputFree());
  EXPECT_FALSE(rig.Exists("gzz_astralground_magicthrones")) << "its five events are done";
}

INSTANTIATE_TEST_SUITE_P(BothOrders, AstralgroundGhostTest,
                         ::testing::Values(GhostOrder{"flute4", "defensedestroyer"},
                                           GhostOrder{"defensedestroyer", "flute4"}));

TEST_F(AstralgroundTest, TheWhipAndTheSpiderAngerTheSpiritAndTheWeaponOpensThePortal) {
  Reached({"use_forceps", "get_collect2_obj_21", "use_magicsand", "use_sandclock",
           "get_keepersspirit", "get_defensedestroyer", "get_flute4"});
  rig.OpenZone("pedestal");
  ASSERT_TRUE(rig.Click("spr_pedestal_whip4", 1.5));
  EXPECT_EQ(rig.Plays("aud_see_spirit_angry"), 0);
  rig.Give({"inv_ritualweapon"});
  rig.Drop("inv_ritualweapon", kWeaponPlace, 1.0);
  EXPECT_FALSE(rig.IsDone("use_ritualweapon")) << "a zone is open";
  EXPECT_TRUE(rig.Has("inv_ritualweapon"));
  ASSERT_TRUE(rig.Click("spr_pedestal_otherworldspider", 4.0));
  EXPECT_EQ(rig.OpenZoneName(), std::nullopt);
  EXPECT_EQ(rig.LogCount("closes no zone"), 0);
  EXPECT_EQ(rig.Plays("aud_see_spirit_angry"), 1);
  EXPECT_TRUE(rig.IsDone("see_spiritangry"));
  EXPECT_TRUE(Shown("bbt_astralground_after_spiritangry"));
  EXPECT_EQ(rig.Plays("aud_danger_moment1_mus"), 1);
  EXPECT_EQ(rig.Alpha("anm_astralground_static"), 1.0);
  EXPECT_TRUE(rig.Takes(kWeaponPlace));
  ASSERT_TRUE(rig.Drop("inv_ritualweapon", kWeaponPlace, 4.0));
  EXPECT_TRUE(rig.IsDone("use_ritualweapon"));
  EXPECT_EQ(rig.Plays("aud_use_ritualweapon_astralground"), 1);
  EXPECT_EQ(rig.Alpha("anm_astralground_static_portal"), 1.0);
  EXPECT_TRUE(rig.Takes("grm_astralground_timelessness"));
  EXPECT_TRUE(Shown("bbt_astralground_voice_spirit1"));
  EXPECT_EQ(rig.Plays("aud_evil_gloamveil_spirit_1_voc"), 1);
}

TEST_F(AstralgroundTest, TheDestroyerLeadsIntoTheSphereAndRobertGivesTheForcepsAfterTheWin) {
  Use("defensedestroyer", "obj_astralground_use_defensedestroyer", 3.0);
  EXPECT_TRUE(rig.IsDone("use_defensedestroyer"));
  EXPECT_EQ(rig.CurrentRoom(), kSphere);
  ASSERT_TRUE(rig.PressSkip());
  rig.Wait(5.0);
  EXPECT_TRUE(rig.IsDone("win_mgrobertssphere"));
  EXPECT_EQ(rig.CurrentRoom(), "rm_astralground");
  EXPECT_FALSE(rig.Takes(kSphereGate));
  EXPECT_EQ(rig.Alpha("spr_astralground_broken"), 1.0);
  // A quit during the dialogue plays it again at the next entry.
  EXPECT_FALSE(rig.IsDone("dlg_robert3"));
  rig.Quit();
  Record(rig, {.tasks = true});
  ASSERT_TRUE(rig.Click("obj_int_dialog_character_skip", 3.0));
  rig.Wait(2.0);
  EXPECT_TRUE(rig.IsDone("get_forceps"));
  EXPECT_TRUE(rig.Has("inv_forceps"));
  EXPECT_TRUE(rig.IsDone("dlg_robert3"));
  EXPECT_EQ(Count(tasks_, "task4_14"), 1);
  EXPECT_TRUE(Shown("bbt_astralground_dlg_robert3"));
  EXPECT_EQ(rig.Plays("aud_tension2_mus"), 1);
  EXPECT_TRUE(rig.InputFree());
}

// What a reload rebuilds from progress alone.
struct ReloadCase {
  const char* name;
  std::vector<std::string> done = {};
  const char* zone = "";
  std::vector<const char*> shown = {};
  std::vector<const char*> hidden = {};
  std::vector<const char*> gone = {};
  std::vector<const char*> taking = {};
};

class AstralgroundReloadTest : public AstralgroundTest,
                               public ::testing::WithParamInterface<ReloadCase> {};

TEST_P(AstralgroundReloadTest, TheRoomAndItsZoneShowWhatProgressHolds) {
  const ReloadCase& c = GetParam();
  Reached(c.done);
  if (*c.zone) rig.OpenZone(c.zone);
  for (const char* o : c.shown) EXPECT_EQ(rig.Alpha(o), 1.0) << o;
  for (const char* o : c.hidden) EXPECT_EQ(rig.Alpha(o), 0.0) << o;
  for (const char* o : c.gone) EXPECT_FALSE(rig.Exists(o)) << o;
  for (const char* o : c.taking) EXPECT_TRUE(rig.Takes(o)) << o;
  EXPECT_EQ(rig.Plays("aud_spirits_disappear"), 0);
  EXPECT_EQ(rig.Plays("aud_hide_open4"), 0);
  EXPECT_EQ(rig.LogCount("no object"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Progress, AstralgroundReloadTest,
    ::testing::Values(ReloadCase{.name = "one_hourglass",
                                 .done = {"use_magicsand"},
                                 .zone = "pedestal",
                                 .shown = {"anm_pedestal_hourglass_right"},
                                 .hidden = {"anm_pedestal_hourglass_left"},
                                 .taking = {"spr_pedestal_note1"}},
                      ReloadCase{.name = "spirit_taken",
                                 .done = {"use_magicsand", "use_sandclock", "get_keepersspirit"},
                                 .zone = "pedestal",
                                 .shown = {"anm_pedestal_opn_latch"},
                                 .taking = {"spr_pedestal_note1"}},
                      ReloadCase{.name = "one_of_flute_and_destroyer",
                                 .done = {"use_rulersspirit", "use_keepersspirit", "get_flute4"},
                                 .zone = "magicthrones",
                                 .shown = {kGhost, "anm_astralground_magicthrones_spirits"},
                                 .hidden = {"anm_astralground_static_spirit"},
                                 .taking = {"spr_magicthrones_defensedestroyer"}},
                      ReloadCase{.name = "flute_and_destroyer",
                                 .done = {"use_rulersspirit", "use_keepersspirit", "get_flute4",
                                          "get_defensedestroyer"},
                                 .zone = "",
                                 .shown = {"anm_astralground_static_spirit"},
                                 .hidden = {"anm_astralground_spirit"},
                                 .gone = {"anm_astralground_magicthrones_spirits"}},
                      ReloadCase{
                          .name = "sphere_started",
                          .done = {"use_defensedestroyer"},
                          .zone = "",
                          .shown = {"anm_astralground_robert", "anm_astralground_static_sphere"},
                          .taking = {kSphereGate}},
                      ReloadCase{.name = "portal",
                                 .done = {"see_spiritangry", "use_ritualweapon"},
                                 .zone = "",
                                 .shown = {"anm_astralground_static_portal"},
                                 .hidden = {"anm_astralground_static"},
                                 .gone = {kWeaponPlace},
                                 .taking = {"grm_astralground_timelessness"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AstralgroundTest, TheGhostsStayGoneInTheZoneAfterAReloadWithBothTaken) {
  Reached({"use_rulersspirit", "use_keepersspirit", "get_flute4", "get_defensedestroyer"});
  rig.OpenZone("magicthrones");
  EXPECT_EQ(rig.Alpha(kGhost), 0.0);
}

TEST(AstralgroundExpeditionTest, TheReplayPlaysNothingOfTheRoomAndShowsNoPortalAnimation) {
  RoomChapterRig rig{AstralgroundSetup()};
  rig.NewProfile();
  rig.Launch("exp");
  EXPECT_EQ(rig.journal().With({"rm_expedition.LoadHandlers"}).size(), 1u);
  EXPECT_FALSE(rig.IsDone("opn_astralground"));
  EXPECT_FALSE(rig.Exists("anm_astralground_static_portal"));
  EXPECT_EQ(rig.Plays("aud_monster_env"), 0);
  EXPECT_GE(rig.Plays("aud_astralground_env"), 1);
  EXPECT_FALSE(rig.Takes(kVoice));
}

}  // namespace
