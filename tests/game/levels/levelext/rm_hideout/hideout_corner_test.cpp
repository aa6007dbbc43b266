// The hideout's creature corner: the note, the toy, the buckle that makes
// the conductor jump and stops the monster's loop, the conductor taken
// after it, the cage's two plays, the bird's wider click after the
// gatekeeper, and Agatha's potion once the bird is taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/levelext/rm_hideout/hideout_setup.h"
#include "support/room/room_test_base.h"

namespace {

using platform::Num;
using testing_support::HideoutSetup;
using testing_support::RoomChapterRig;
using testing_support::hideout::kOpened;

// The cage test reads this object's input rectangle, which widens once the gatekeeper is taken.
// The potion test clicks the same object to take the bird.
constexpr const char* kBird = "obj_creaturecorner_otherworldbird";
constexpr const char* kCage = "anm_creaturecorner_use_otherworldcage";

class HideoutCornerTest : public testing_support::RoomTestBase {
 protected:
  // Starts a saved game with the listed events already done and the rest still open. Record comes
  // second, so whatever the room does on entry has already run by then. The rig's own counts do
  // include that entry, as the last test of this file shows by finding a sound played right after
  // Saved.
  void Saved(std::initializer_list<const char*> done) {
    rig.BeginSaved(done);
    Record(rig);
  }
  // Returns the animation's "anim_tag" parameter, which names the function it is set to, such as
  // func_static_hand. It tells which pose or clip is chosen, not whether the animation can be
  // seen; visibility needs Alpha or Exists.
  std::string Function(const std::string& anim) { return rig.scene().GetParam(anim, "anim_tag"); }
  RoomChapterRig rig{HideoutSetup()};
};

TEST_F(HideoutCornerTest, TheNoteTheToyAndTheBuckleMakeTheConductorJumpIntoTheBar) {
  // The event says the toy was already taken, and Give puts the item in the inventory for the Drop
  // further down. The note is left undone, so the toy's place must be out of reach until the note
  // is clicked.
  Saved({kOpened, "get_conductorstoy"});
  rig.Give({"inv_conductorstoy"});
  rig.OpenZone("creaturecorner");
  EXPECT_FALSE(rig.Reachable("obj_creaturecorner_use_conductorstoy"));
  ASSERT_TRUE(rig.Click("obj_creaturecorner_clk_creaturecornernote", 3.0));
  EXPECT_TRUE(rig.IsDone("clk_creaturecornernote"));
  EXPECT_EQ(rig.Alpha("spr_hideout_creaturecorner_small_note"), 1.0);
  ASSERT_TRUE(rig.Reachable("obj_creaturecorner_use_conductorstoy"));
  // A click on the toy's place nudges with the toy, then the creature rests again.
  ASSERT_TRUE(rig.Click("obj_creaturecorner_use_conductorstoy", 3.0));
  EXPECT_TRUE(Shown("bbt_creaturecorner_use_conductorstoy"));
  EXPECT_EQ(Function("anm_creaturecorner_conductorstoy_hh"), "func_static_chubaka");
  EXPECT_TRUE(rig.InputFree());
  // The same place answers differently to a click and to a drop: the click above only played the
  // nudge and left input free, while the drop completes use_conductorstoy and bares the buckle.
  ASSERT_TRUE(rig.Drop("inv_conductorstoy", "obj_creaturecorner_use_conductorstoy", 3.0));
  EXPECT_TRUE(rig.IsDone("use_conductorstoy"));
  EXPECT_FALSE(rig.Exists("spr_creaturecorner_note"));
  EXPECT_EQ(Function("anm_hideout_creaturecorner_conductor"), "func_static_belt");
  ASSERT_TRUE(rig.Reachable("spr_creaturecorner_bookbuckle13"));
  // Baseline for the pickup sound, so that the later check counts only what the buckle's click
  // brings.
  const int pickups = rig.Plays("aud_get_inv_sfx");
  // The wait of 0.2 is short on purpose: the checks below must fall while the jump still runs,
  // with the buckle done, the conductor not yet done and input locked. A longer wait would let
  // get_conductor finish and fail them.
  ASSERT_TRUE(rig.Click("spr_creaturecorner_bookbuckle13", 0.2));
  EXPECT_TRUE(rig.IsDone("get_bookbuckle13"));
  EXPECT_FALSE(rig.IsDone("get_conductor")) << "it jumps first";
  EXPECT_FALSE(rig.InputFree());
  EXPECT_EQ(rig.Stops("aud_cute_monster_env"), 1);
  EXPECT_EQ(rig.Plays("aud_conductor_jump"), 1);
  EXPECT_FALSE(rig.Exists("anm_hideout_creaturecorner_conductor"));
  rig.Wait(4.0);
  EXPECT_TRUE(rig.IsDone("get_conductor"));
  EXPECT_TRUE(rig.InputFree());
  EXPECT_TRUE(rig.Has("inv_conductor"));
  EXPECT_TRUE(rig.Has("inv_bookbuckle33"));
  // One click yields two items, and so two pickup sounds: with a baseline of 1 the count must end
  // at 3.
  EXPECT_EQ(rig.Plays("aud_get_inv_sfx"), pickups + 2);
  EXPECT_EQ(Function("anm_creaturecorner_conductor"), "func_static_hand");
  // The room's set no longer holds the monster once the latch is in.
  rig.Reached({"get_latch4", "use_latch4"});
  // By now the conductor is taken as well as the latch used, the state in which the reload test's
  // ambience table lists the room and oven sounds without the monster. The room is left and
  // entered again so that it chooses its set anew, and the count must not move.
  const int monster = rig.Plays("aud_cute_monster_env");
  rig.Visit("rm_timelessness", "rm_hideout");
  EXPECT_EQ(rig.Plays("aud_cute_monster_env"), monster);
}

TEST_F(HideoutCornerTest, AJumpCutShortLeavesTheConductorRestingAndClickable) {
  // The buckle is done but the conductor is not, which is the state left by a game closed during
  // the jump. The jump is not replayed: the conductor must rest in its place and be taken by a
  // plain click, or the player could never get it.
  Saved({kOpened, "clk_creaturecornernote", "get_conductorstoy", "use_conductorstoy",
         "get_bookbuckle13"});
  rig.OpenZone("creaturecorner");
  EXPECT_EQ(Function("anm_creaturecorner_conductor"), "func_static_hand");
  ASSERT_TRUE(rig.Reachable("obj_creaturecorner_conductor"));
  ASSERT_TRUE(rig.Click("obj_creaturecorner_conductor", 1.5));
  EXPECT_TRUE(rig.IsDone("get_conductor"));
  EXPECT_TRUE(rig.Has("inv_conductor"));
}

TEST_F(HideoutCornerTest, TheCagePlaysTwiceUnderOneLockThenTheGatekeeperWidensTheBird) {
  Saved({kOpened, "clk_creaturecornernote", "get_conductorstoy", "use_conductorstoy",
         "get_bookbuckle13", "get_conductor", "win_hoknowledge"});
  rig.Give({"inv_otherworldcage"});
  rig.OpenZone("creaturecorner");
  // The function set before the drop is kept for comparison. It must differ from func_obj_cage, or
  // the later check for the second play would pass without any change having happened.
  const std::string own = Function(kCage);
  ASSERT_NE(own, "func_obj_cage");
  // The waits walk through both plays: at 0.2 the first runs with its own function, at 1.0 (0.2 +
  // 0.8) the second has begun, and at 3.0 both are over. The event is completed and input freed
  // only after the second, so neither may be seen at 1.0.
  ASSERT_TRUE(rig.Drop("inv_otherworldcage", "obj_creaturecorner_use_otherworldcage", 0.2));
  EXPECT_EQ(Function(kCage), own);
  EXPECT_EQ(rig.Plays("aud_use_otherworldcage_hideout"), 1);
  rig.Wait(0.8);
  EXPECT_EQ(Function(kCage), "func_obj_cage") << "the second play";
  EXPECT_FALSE(rig.InputFree());
  EXPECT_FALSE(rig.IsDone("use_otherworldcage"));
  rig.Wait(2.0);
  EXPECT_TRUE(rig.IsDone("use_otherworldcage"));
  EXPECT_TRUE(rig.InputFree());
  EXPECT_EQ(rig.Plays("aud_use_otherworldcage_hideout"), 1) << "the second play is silent";
  EXPECT_TRUE(rig.Takes(kBird));
  ASSERT_TRUE(rig.Click("spr_creaturecorner_gatekeeper", 1.5));
  EXPECT_TRUE(rig.IsDone("get_gatekeeper"));
  // The widened rectangle starts at -80 and is 150 wide, so it reaches from -80 to 70 on the x
  // axis.
  EXPECT_EQ(rig.Num(kBird, Num::inputrect_w), 150.0);
  EXPECT_EQ(rig.Num(kBird, Num::inputrect_x), -80.0);
  EXPECT_EQ(rig.Alpha("gfx_creaturecorner_otherworldbird"), 1.0);
  // Nothing is clicked after the restart, so the bird's size, the cage's function and the cage in
  // the room picture must all be rebuilt from the saved events alone.
  rig.Quit();
  rig.OpenZone("creaturecorner");
  EXPECT_EQ(rig.Num(kBird, Num::inputrect_h), 150.0);
  EXPECT_EQ(Function(kCage), "func_obj_cage");
  EXPECT_EQ(rig.Alpha("spr_hideout_creaturecorner_cage"), 1.0);
}

// Agatha's potion follows the bird at once, or at the next entry.
class HideoutPotionTest : public HideoutCornerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HideoutPotionTest, TheBirdBringsAgathasPotionSkippedOrWatched) {
  const bool skip = GetParam();
  Saved({kOpened, "use_otherworldcage", "get_otherworldcage", "win_hoknowledge"});
  rig.OpenZone("creaturecorner");
  ASSERT_TRUE(rig.Click(kBird, 0.5));
  EXPECT_TRUE(rig.IsDone("get_otherworldbird"));
  EXPECT_EQ(rig.Plays("aud_agatha_potion"), 1);
  EXPECT_TRUE(rig.InputFree()) << "the video dialog blocks clicks, no lock";
  // The result of the skip click is not checked here; the see_agathapotion check below fails if
  // the skip did nothing. The watched run simply waits for the video to end.
  if (skip)
    rig.Click("obj_int_dialog_video_skip", 2.0);
  else
    rig.Wait(6.0);
  EXPECT_TRUE(rig.IsDone("see_agathapotion"));
  // Skipping has to cut the sound, hence one stop. A video watched to its end needs none.
  EXPECT_EQ(rig.Stops("aud_agatha_potion"), skip ? 1 : 0);
  EXPECT_EQ(rig.Plays("aud_danger_3_mus"), 1);
  EXPECT_TRUE(Shown("bbt_hideout_after_see_agathapotion"));
  // The wait is repeated to outlast the video's natural length, so a skipped video whose end still
  // fired later would raise the music count to 2.
  rig.Wait(6.0);
  EXPECT_EQ(rig.Plays("aud_danger_3_mus"), 1) << "its end ran once";
  rig.Quit();
  // Counts start afresh after Quit: this sound stood at 1 before. Zero means the restarted room
  // found see_agathapotion done and did not play the potion again.
  EXPECT_EQ(rig.Plays("aud_agatha_potion"), 0);
}

INSTANTIATE_TEST_SUITE_P(SkippedOrWatched, HideoutPotionTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Skipped" : "Watched"; });

TEST_F(HideoutCornerTest, APotionCutShortPlaysAgainAtTheNextEntry) {
  // The bird is taken but see_agathapotion is missing. No zone is opened and nothing is clicked,
  // so the play counted next comes from entering the room itself.
  Saved({kOpened, "use_otherworldcage", "get_otherworldbird"});
  EXPECT_EQ(rig.Plays("aud_agatha_potion"), 1);
  rig.Wait(8.0);
  EXPECT_TRUE(rig.IsDone("see_agathapotion"));
}

}  // namespace
