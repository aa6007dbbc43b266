// The hideout on the game's assets: the first entry, the mirror's two uses
// and the way on, the oven behind its latch and its piece, the library's
// eyes, key and waking book, the creature corner with its note, toy,
// conductor and cage, and Agatha's potion.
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

// The way on to the next room. Its object is in the scene even while closed, so the tests ask
// whether it takes clicks, not whether it exists.
constexpr const char* kExit = "grm_hideout_brokenastralsquare";

class HideoutTest : public testing_support::RoomTestBase {
 protected:
  // Braced lists of literals match this overload exactly, so it wins over the vector one, which
  // would need a conversion.
  void Saved(std::initializer_list<const char*> done) {
    rig.BeginSaved(done);
    Record(rig);
  }
  // Serves callers that already hold a vector, such as the first-entry test with its explicitly
  // empty list.
  void Saved(const std::vector<std::string>& done) {
    rig.BeginSaved(done);
    Record(rig);
  }
  std::string Function(const std::string& anim) { return rig.scene().GetParam(anim, "anim_tag"); }
  RoomChapterRig rig{HideoutSetup()};
};

TEST_F(HideoutTest, TheFirstEntryPlaysItsMusicOnceAndItsHintLeadsFromTheTimelessnessRoom) {
  // With no event done, not even the opening, entering the room has to complete kOpened by itself.
  Saved(std::vector<std::string>{});
  EXPECT_TRUE(rig.IsDone(kOpened));
  EXPECT_EQ(rig.Plays("aud_danger_1_mus"), 1);
  // The ambience may be set more than once during an entry, so these are lower bounds; only the
  // music must play exactly once.
  EXPECT_GE(rig.Plays("aud_hideout_env"), 1);
  EXPECT_GE(rig.Plays("aud_cute_monster_env"), 1);
  const auto hint = rig.hubs().common_impl.FindHintRecord(kOpened);
  ASSERT_TRUE(hint.has_value());
  // The hint for opening the hideout points at the room before it, because that is where the
  // player must click to get in.
  EXPECT_EQ(hint->room, "rm_timelessness");
  EXPECT_EQ(hint->clk_place, "grm_timelessness_hideout");
  EXPECT_TRUE(rig.Reachable("spr_hideout_collect")) << "clear of the map button";
  EXPECT_EQ(rig.LogCount("rm_hideout:"), 0);
  rig.Quit();
  // The opening was saved as done, so the restarted room must stay without its entry music.
  EXPECT_EQ(rig.Plays("aud_danger_1_mus"), 0);
}

// The mirror's two uses in either order: the way on opens with the second,
// and a reload shows it whichever the walkthrough lists first.
class HideoutMirrorTest : public HideoutTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HideoutMirrorTest, TheWayOnOpensWithTheSecondMirrorUse) {
  const bool glass_first = GetParam();
  // The glass pieces and the conductor count as taken, while neither mirror use is done. Each
  // order therefore starts from the same closed exit.
  Saved({kOpened, "get_pieceofglass13", "get_pieceofglass23", "get_pieceofglass33", "get_conductor"});
  rig.Give({"inv_pieceofglass33", "inv_conductor"});
  rig.OpenZone("mirrorofreturn");
  if (glass_first) {
    ASSERT_TRUE(rig.Drop("inv_pieceofglass33", "obj_mirrorofreturn_use_pieceofglass33", 3.0));
    EXPECT_TRUE(rig.IsDone("use_pieceofglass33"));
    EXPECT_FALSE(rig.Takes(kExit));
    ASSERT_TRUE(rig.Reachable("obj_mirrorofreturn_use_conductor"));
    // At 0.2 the side animation is already visible but the event is not complete; the wait of 3.0
    // lets it finish.
    ASSERT_TRUE(rig.Drop("inv_conductor", "obj_mirrorofreturn_use_conductor", 0.2));
    EXPECT_EQ(rig.Alpha("anm_mirrorofreturn_use_conductor_2"), 1.0) << "the side animation starts with it";
    EXPECT_FALSE(rig.IsDone("use_conductor"));
    rig.Wait(3.0);
    EXPECT_TRUE(rig.IsDone("use_conductor"));
  } else {
    // The conductor's place shows only once the glass is in.
    EXPECT_FALSE(rig.Reachable("obj_mirrorofreturn_use_conductor"));
    // In this order the place cannot be reached by a drop, so the event is fired directly. One use
    // alone must leave the exit closed whichever it is, and the glass then opens it. The conductor
    // item is never dropped in this branch, which is why only the glass is checked as gone below.
    rig.Fire("use_conductor");
    rig.Wait(0.5);
    EXPECT_FALSE(rig.Takes(kExit));
    ASSERT_TRUE(rig.Drop("inv_pieceofglass33", "obj_mirrorofreturn_use_pieceofglass33", 3.0));
    EXPECT_TRUE(rig.IsDone("use_pieceofglass33"));
  }
  EXPECT_FALSE(rig.Has("inv_pieceofglass33"));
  // The exit lies in the room, so the zone is closed before asking whether it takes a click.
  rig.CloseZone();
  EXPECT_TRUE(rig.Takes(kExit));
  EXPECT_EQ(rig.Alpha(kExit), 1.0);
  EXPECT_TRUE(rig.Exists("gzz_hideout_mirrorofreturn")) << "the latch still lies there";
  // After the restart, the exit and the mirror's two room pictures must follow from the saved
  // events, with no animation to set them.
  rig.Quit();
  EXPECT_TRUE(rig.Takes(kExit));
  EXPECT_EQ(rig.Alpha("spr_hideout_mirrorofreturn_mirror_2"), 1.0);
  EXPECT_EQ(rig.Alpha("spr_hideout_mirrorofreturn_mirror_reflection"), 1.0);
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, HideoutMirrorTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "GlassFirst" : "ConductorFirst"; });

// The library's book wakes with whichever of the lock and the flask is taken second.
class HideoutBookTest : public HideoutTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HideoutBookTest, TheBookWakesWithTheSecondOfLockAndFlask) {
  const bool lock_first = GetParam();
  // The eyes are saved as seen and the key as used, so opening the library starts no scene and
  // both items can be clicked at once.
  Saved({kOpened, "get_latch4", "use_latch4", "get_cabinetkey", "use_cabinetkey",
         "see_chainedlibraryeyes"});
  rig.OpenZone("chainedlibrary");
  const std::string first = lock_first ? "spr_chainedlibrary_lock4" : "spr_chainedlibrary_flaskofwater";
  const std::string second = lock_first ? "spr_chainedlibrary_flaskofwater" : "spr_chainedlibrary_lock4";
  // The first item alone must neither play the awakening nor lock input, whichever of the two it
  // is.
  ASSERT_TRUE(rig.Click(first, 1.0));
  EXPECT_EQ(rig.Plays("aud_see_books"), 0);
  EXPECT_TRUE(rig.InputFree());
  // The short wait catches the awakening under way: its sound has played and input is locked.
  // After 4.0 more the event is done, the lock is released, and the starting video is gone so that
  // the buckle's place can be reached.
  ASSERT_TRUE(rig.Click(second, 0.2));
  EXPECT_EQ(rig.Plays("aud_see_books"), 1);
  EXPECT_FALSE(rig.InputFree());
  rig.Wait(4.0);
  EXPECT_TRUE(rig.IsDone("see_chainedlibrarybook"));
  EXPECT_TRUE(rig.InputFree());
  EXPECT_EQ(rig.Plays("aud_tension2_mus"), 1);
  EXPECT_GE(rig.Plays("aud_zz_evil_books_env"), 1);
  EXPECT_TRUE(rig.Reachable("obj_chainedlibrary_use_bookbuckle33"));
  EXPECT_FALSE(rig.Exists("vid_chainedlibrary_book_start"));
  // Closed after the awakening, the library gives the room its set back.
  const int room_sets = rig.Plays("aud_rm_oven_lowpass_env");
  rig.CloseZone();
  EXPECT_GT(rig.Plays("aud_rm_oven_lowpass_env"), room_sets);
  rig.Quit();
  rig.OpenZone("chainedlibrary");
  EXPECT_EQ(rig.Plays("aud_see_books"), 0) << "not again after a reload";
  EXPECT_TRUE(rig.Reachable("obj_chainedlibrary_use_bookbuckle33"));
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, HideoutBookTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "LockFirst" : "FlaskFirst"; });

TEST_F(HideoutTest, TheLibrarysEyesPlayOnItsFirstOpeningOnlyAndTheKeyTakesTheMapAlong) {
  // The eyes' event is left out, so the first opening has to play them and mark them as seen.
  Saved({kOpened, "get_latch4", "use_latch4", "get_cabinetkey"});
  rig.Give({"inv_cabinetkey"});
  rig.OpenZone("chainedlibrary");
  EXPECT_TRUE(rig.IsDone("see_chainedlibraryeyes"));
  EXPECT_EQ(Function("anm_chainedlibrary_eyes"), "func_static_eyes");
  EXPECT_EQ(rig.Alpha("anm_hideout_eyes"), 1.0);
  // Counted while the library is still open, so that only music started by the closing could
  // change it.
  const int music = rig.Plays("_mus");
  rig.CloseZone();
  EXPECT_EQ(rig.Plays("_mus"), music) << "closed before the awakening: nothing changes";
  // The event is put back to not done and then completed again through the hub, this time with the
  // zone closed. The next opening therefore finds the eyes already seen.
  rig.Run([&] { rig.progress().events["see_chainedlibraryeyes"].done = 0; });
  rig.Run([&] { rig.hubs().cmn.SetEventDone("see_chainedlibraryeyes"); });
  rig.OpenZone("chainedlibrary");
  ASSERT_TRUE(rig.Exists("spr_chainedlibrary_dungeonmap"));
  const int pickups = rig.Plays("aud_get_inv_sfx");
  // One drop leads to two events in order: at 0.2 the map is already in hand with one pickup
  // sound, while use_cabinetkey completes only later. By then the eyes have faded out and the lock
  // and flask can be reached.
  ASSERT_TRUE(rig.Drop("inv_cabinetkey", "obj_chainedlibrary_use_cabinetkey", 0.2));
  EXPECT_TRUE(rig.IsDone("get_dungeonmap")) << "the map first";
  EXPECT_EQ(rig.Plays("aud_get_inv_sfx"), pickups + 1);
  EXPECT_FALSE(rig.IsDone("use_cabinetkey"));
  rig.Wait(3.0);
  EXPECT_TRUE(rig.IsDone("use_cabinetkey"));
  EXPECT_TRUE(rig.Has("inv_dungeonmap"));
  EXPECT_EQ(rig.Alpha("anm_chainedlibrary_eyes"), 0.0);
  EXPECT_TRUE(rig.Reachable("spr_chainedlibrary_lock4"));
  EXPECT_TRUE(rig.Reachable("spr_chainedlibrary_flaskofwater"));
}

TEST_F(HideoutTest, AGateDropOpensTheLibraryWithoutItsFrameAndTheOvenWithIt) {
  // Both items are held and neither is used, so each gate has something to accept.
  Saved({kOpened, "get_latch4", "get_cabinetkey", "see_chainedlibraryeyes"});
  rig.Give({"inv_cabinetkey", "inv_latch4"});
  std::vector<std::string> built;
  rig.Run([&] {
    // Replaces the building of the zone's frame with a recorder. Options that carry a close button
    // are noted as "frameless", the others as "framed".
    rig.hubs().interface.ConstructFrameSubroom = [&](const game::FrameSubroomOptions& o) {
      built.push_back(o.close_button ? "frameless" : "framed");
    };
  });
  // Dropping on the gate only opens the zone. The key stays in the inventory and its event stays
  // undone, since it must still be dropped on its place inside.
  ASSERT_TRUE(rig.Drop("inv_cabinetkey", "gzz_hideout_chainedlibrary", 2.0));
  EXPECT_EQ(rig.OpenZoneName(), std::optional<std::string>("zz_chainedlibrary"));
  EXPECT_TRUE(rig.Has("inv_cabinetkey"));
  EXPECT_FALSE(rig.IsDone("use_cabinetkey"));
  rig.CloseZone();
  ASSERT_TRUE(rig.Drop("inv_latch4", "gzz_hideout_oven", 2.0));
  EXPECT_EQ(rig.OpenZoneName(), std::optional<std::string>("zz_oven"));
  // The order follows the two drops, library first and oven second, with exactly one build for
  // each.
  EXPECT_EQ(built, (std::vector<std::string>{"frameless", "framed"}));
}

}  // namespace
