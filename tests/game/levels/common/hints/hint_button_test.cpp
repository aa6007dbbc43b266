#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "support/hud/hints_rig.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using testing_support::HintsRig;

constexpr const char* kNothingLeft =
    "[common_impl][ButtonHint_Click] : Last progress name or error.";

HintRecord Record(const std::string& type, const std::string& room) {
  HintRecord r;
  r.type = type;
  r.room = room;
  return r;
}

void DoneBefore(HintsRig& rig, const std::string& event) {
  for (const auto& row : testing_support::kFixtureWalkthrough) {
    if (row.event == event) return;
    rig.rig.progress().events[row.event].done = 1;
  }
}

void Add(HintsRig& rig) {
  HintRecord get = Record("get", "rm_hall");
  get.get_obj = "spr_hall_key";
  rig.Add("get_key", get);
}

class HintButtonTest : public ::testing::Test {
 protected:
  HintsRig rig;
};

TEST(HintButtonModeTest, HardcoreAndCustomWithoutHintsShowTheHardcoreText) {
  for (int mode : {2, 3}) {
    HintsRig rig(mode);
    if (mode == 3) {
      rig.rig.world().record().gamemode_custom.hint = false;
    }
    rig.Click(true);
    rig.rig.Wait(1.0);
    rig.Click(false);
    EXPECT_THAT(rig.calls, ElementsAre("DialogShow hnt_hardcore", "DialogShow hnt_hardcore"))
        << "mode " << mode;
    EXPECT_FALSE(rig.rig.world().record().hint_counter.has_value());
  }
}

// The guard is taken first: a second click within the second does nothing,
// not even the not-ready text.
TEST_F(HintButtonTest, GuardAndNotReady) {
  rig.Click(false);
  rig.Click(false);
  EXPECT_THAT(rig.calls, ElementsAre("DialogShow hnt_not_ready"));
  rig.rig.Wait(1.0);
  rig.Click(true);
  rig.Click(true);
  EXPECT_EQ(rig.rig.world().record().hint_counter, 1);
  rig.rig.Wait(1.0);
  rig.Click(true);
  EXPECT_EQ(rig.rig.world().record().hint_counter, 2);
}

// Nothing to hint: the trace line, the counter grew, the sound played, the
// button stays charged; two seconds later its input is back on.
TEST_F(HintButtonTest, NothingLeftToHint) {
  // The fixture's HUD has no button of its own: a stand-in takes its input.
  rig.MakeObject("int_button_hint", std::string(platform::roots::kHudLayer), 0.0, 0.0);
  rig.rig.scene().SetNum("int_button_hint", platform::Num::input, 0.0);
  rig.Click(true);
  EXPECT_THAT(rig.calls, ElementsAre("PlayAudio sfx audio/aud_teleport",
                                     std::string("LogTrace ") + kNothingLeft));
  EXPECT_EQ(rig.rig.world().record().hint_counter, 1);
  EXPECT_FALSE(rig.Discharged());
  rig.rig.Wait(1.9);
  EXPECT_EQ(rig.rig.scene().GetNum("int_button_hint", platform::Num::input), 0.0);
  rig.rig.Wait(0.2);
  EXPECT_EQ(rig.rig.scene().GetNum("int_button_hint", platform::Num::input), 1.0);
}

// A step in another room opens the teleport dialog once; while it is open
// further clicks only count and play the sound.
TEST_F(HintButtonTest, StepElsewhereOffersTheTeleportDialogOnce) {
  DoneBefore(rig, "use_letter");
  HintRecord use = Record("use", "rm_study");
  use.inv_obj = "inv_letter";
  use.use_place = "spr_study_door";
  rig.Add("use_letter", use);
  rig.Click(true);
  EXPECT_EQ(rig.rules().state().show_hint["dialog"], "use_letter");
  EXPECT_EQ(rig.Count("DeployInvHide"), 1);
  EXPECT_FALSE(rig.Discharged());
  EXPECT_TRUE(rig.Live().empty());
  rig.rig.Wait(1.0);
  rig.calls.clear();
  rig.Click(true);
  EXPECT_THAT(rig.calls, ElementsAre("PlayAudio sfx audio/aud_teleport"));
  EXPECT_EQ(rig.rig.world().record().hint_counter, 2);
}

// A composite step whose window is closed: the bar slides in and the item
// that opens the window is marked; in the open window the step itself.
TEST_F(HintButtonTest, CompositeStepMarksTheItemOrTheStepInTheWindow) {
  DoneBefore(rig, "get_vase");
  rig.MakeObject("inv_ipvase", std::string(platform::roots::kHudLayer), 80.0, 700.0);
  rig.MakeObject("deploy_inv_ipvase", "rm_hall", 512.0, 384.0);
  rig.MakeObject("spr_ipvase_lid", "deploy_inv_ipvase", 10.0, 20.0);
  HintRecord click = Record("click", "int_deploy_inv");
  click.clk_obj = "spr_ipvase_lid";
  click.zz = "deploy_inv_ipvase";
  click.zz_gate = "inv_ipvase";
  rig.Add("get_vase", click);
  rig.Click(true);
  EXPECT_THAT(rig.Live(), ElementsAre("obj_hint_inv_ipvase"));
  EXPECT_EQ(rig.Count("DeployInvHide"), 1);
  EXPECT_FALSE(rig.Discharged());
  rig.DeleteHintFx();
  rig.window = "deploy_inv_ipvase";
  rig.rig.Wait(1.0);
  rig.Click(true);
  const std::string h = "obj_hint_spr_ipvase_lid";
  EXPECT_THAT(rig.Live(), ElementsAre(h));
  EXPECT_EQ(rig.rig.scene().ParentName(h), "deploy_inv_ipvase");
  EXPECT_EQ(rig.rules().state().show_hint["deploy_inv_ipvase"], "spr_ipvase_lid");
  EXPECT_TRUE(rig.Discharged());
  rig.rig.Wait(2.85);
  EXPECT_TRUE(rig.Exists(h));
  rig.rig.Wait(0.1);
  EXPECT_FALSE(rig.Exists(h));
}

// With a note open its large picture is marked and the button stays charged.
TEST_F(HintButtonTest, OpenNoteMarksItsLargePicture) {
  Add(rig);
  rig.MakeObject("spr_letter_big", "rm_hall", 300.0, 300.0);
  rig.rig.hubs().common_impl.NoteIsClose = [] { return false; };
  rig.rig.hubs().common_impl.GetOpenedNoteName = [] { return std::string("spr_letter"); };
  rig.Click(true);
  EXPECT_THAT(rig.Live(), ElementsAre("obj_hint_spr_letter_big"));
  EXPECT_FALSE(rig.Exists("obj_hint_spr_hall_key"));
  EXPECT_FALSE(rig.Discharged());
}

}  // namespace
}  // namespace game
