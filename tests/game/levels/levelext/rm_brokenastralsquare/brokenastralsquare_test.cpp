// The broken astral square on the game's assets: the opening zoom, the
// dagger and the buckle part it takes along, the three pedestals in any
// order with the note only after the third, the shining bird taken on
// leaving the tree, the power of adamini closing the portal once and the
// spirit appearing once, the game and back, and the ending into the credits.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/levels/levelext/rm_brokenastralsquare/brokenastralsquare_setup.h"
#include "platform/release_notices.h"
#include "support/room/room_test_base.h"

namespace {

using platform::Num;
using testing_support::BrokenAstralSquareSetup;
using testing_support::RoomChapterRig;

// Seeds a saved game with a list of finished events, injects clicks, item drops, zone openings and
// waits, and then reads back event flags, sound counts, texts, inventory and animation functions.
// Most tests begin through the fixture's Saved, which starts its one rig and attaches the
// recorder; the permutation test builds a fresh rig for each order instead. What the list leaves
// out decides what the room does next, so a test picks its moment in the story by ending the list
// just before it. Two parameterised fixtures run the same steps in two variants, and counts are
// compared with a snapshot where earlier steps may already have played the sound.
constexpr const char* kRoom = "rm_brokenastralsquare";
constexpr const char* kOpened = "opn_brokenastralsquare";
constexpr const char* kPortal = "anm_brokenastralsquare_spiritportal";
constexpr const char* kPowerPlace = "obj_brokenastralsquare_use_powerofadamini";

class BrokenAstralSquareTest : public testing_support::RoomTestBase {
 protected:
  // Starts the game first and attaches the recorder second, so whatever the room does while
  // starting comes before the recording. Tests of the entry itself therefore read the rig's own
  // sound counts.
  void Saved(const std::vector<std::string>& done) {
    rig.BeginSaved(done);
    Record(rig);
  }
  // The animation function an object carries now. For the portal it serves as the stage reached:
  // func_spiritportal_3 after the dagger, _5 after the third pedestal, _4 after the note, so the
  // numbers do not follow the story's order.
  std::string Function(const std::string& anim) { return rig.scene().GetParam(anim, "anim_tag"); }
  RoomChapterRig rig{BrokenAstralSquareSetup()};
};

// The record names chapter and room but no finished event, which makes this a first entry. It has
// to be saved before Start for the game to open with it.
TEST_F(BrokenAstralSquareTest, TheFirstEntryLocksInputThroughTheZoomThenGivesItsTaskAndMusic) {
  rig.NewProfile();
  game::ProfileRecord record;
  record.currentprogress = "ext";
  record.progress["ext"].common.chapter = "levelext";
  record.progress["ext"].common.currentroom = kRoom;
  rig.Save(record);
  rig.Start();
  Record(rig);
  std::vector<std::string> tasks;
  rig.Run([&] {
    // The replacement only notes the task's name. It neither forwards to the handler it displaces
    // nor calls the callback it is given.
    rig.hubs().interface.KeyTaskAdd = [&](const std::string& task, std::optional<bool>,
                                          std::function<void()>, std::optional<bool>) {
      tasks.push_back(task);
    };
  });
  // The checks fall at 1.2, 3.2 and 5.2 after the hook is set. The opening counts as done at the
  // first, input is still locked at the second, and task, music and free input have all come by
  // the third.
  rig.Wait(1.2);
  EXPECT_TRUE(rig.IsDone(kOpened)) << "before the zoom";
  EXPECT_FALSE(rig.InputFree());
  EXPECT_EQ(rig.Plays("aud_see_sarcophagus"), 1);
  EXPECT_TRUE(tasks.empty());
  rig.Wait(2.0);
  EXPECT_FALSE(rig.InputFree()) << "still zoomed";
  EXPECT_EQ(rig.Plays("aud_tension1_mus"), 0);
  rig.Wait(2.0);
  EXPECT_TRUE(rig.InputFree());
  EXPECT_EQ(tasks, std::vector<std::string>{"task4_17"});
  EXPECT_EQ(rig.Plays("aud_tension1_mus"), 1);
  const auto hint = rig.hubs().common_impl.FindHintRecord(kOpened);
  ASSERT_TRUE(hint.has_value());
  EXPECT_EQ(hint->room, "rm_hideout");
  EXPECT_EQ(hint->clk_place, "grm_hideout_brokenastralsquare");
  // Quit brings the game back up in the same room with its sound counts started afresh: the sound
  // counted once above must now count 0, because the opening is already recorded as done.
  rig.Quit();
  EXPECT_EQ(rig.Plays("aud_see_sarcophagus"), 0) << "a later entry plays no zoom";
  EXPECT_TRUE(rig.InputFree());
}

TEST_F(BrokenAstralSquareTest, TheDaggerTakesTheBucklePartAlongAndOpensThePortal) {
  Saved({kOpened, "get_astraldagger"});
  rig.Give({"inv_astraldagger"});
  rig.OpenZone("spiritportal");
  const int pickups = rig.Plays("aud_get_inv_sfx");
  // The short wait catches the moment between two events: the buckle part is already taken at 0.2,
  // while the dagger's own use is checked only after 3.0 more.
  ASSERT_TRUE(rig.Drop("inv_astraldagger", "obj_spiritportal_use_astraldagger", 0.2));
  EXPECT_TRUE(rig.IsDone("get_bookbuckle23"));
  EXPECT_EQ(rig.Plays("aud_get_inv_sfx"), pickups + 1);
  rig.Wait(3.0);
  EXPECT_TRUE(rig.IsDone("use_astraldagger"));
  // Event and item carry different numbers: get_bookbuckle23 records one part, while the inventory
  // holds the parts under inv_bookbuckle33 with a counter.
  EXPECT_TRUE(rig.Has("inv_bookbuckle33"));
  EXPECT_EQ(Counted(rig, "bookbuckle33").find('1') != std::string::npos, true);
  EXPECT_EQ(Function(kPortal), "func_spiritportal_3");
  EXPECT_TRUE(rig.Reachable("spr_spiritportal_stick"));
  EXPECT_TRUE(rig.Reachable("obj_spiritportal_use_guidingthread"));
}

// The three pedestals in every order: only the third brings the note.
TEST_F(BrokenAstralSquareTest, OnlyTheThirdPedestalUseBringsTheNote) {
  std::array<std::string, 3> items = {"guidingthread", "gatekeeper", "shiningbird"};
  // next_permutation stops after the last order in sorting sequence, so it must start from the
  // first. Unsorted, the list would begin at guidingthread, gatekeeper, shiningbird and miss the
  // two orders that start with gatekeeper, leaving four of six.
  std::sort(items.begin(), items.end());
  do {
    SCOPED_TRACE(items[0] + " " + items[1] + " " + items[2]);
    // Each order needs an untouched save, so the fixture's rig is not used here.
    RoomChapterRig each{BrokenAstralSquareSetup()};
    each.BeginSaved({kOpened, "get_astraldagger", "get_bookbuckle23", "use_astraldagger",
                     "use_otherworldbird", "get_shiningbird", "get_guidingthread", "get_gatekeeper"});
    std::vector<std::string> texts;
    // Collects text ids instead of showing them, so that the note's text can be counted and not
    // merely found.
    each.hubs().interface.BBTShow = [&texts](const std::string& id,
                                             const std::optional<platform::Value>&) {
      texts.push_back(id);
    };
    each.Give({"inv_guidingthread", "inv_gatekeeper", "inv_shiningbird"});
    each.OpenZone("spiritportal");
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(each.Drop("inv_" + items[i], "obj_spiritportal_use_" + items[i], 5.0));
      EXPECT_TRUE(each.IsDone("use_" + items[i]));
      // For i = 0 and 1 the count must be 0 and the note must refuse input. At i = 2 the count
      // must be exactly 1, so a text shown twice fails as well.
      const bool last = i == 2;
      EXPECT_EQ(std::count(texts.begin(), texts.end(), "bbt_spiritportal_note"), last ? 1 : 0);
      EXPECT_EQ(each.Takes("obj_spiritportal_clk_note"), last);
    }
    EXPECT_EQ(each.scene().GetParam(kPortal, "anim_tag"), "func_spiritportal_5");
    EXPECT_FALSE(each.Exists("spr_brokenastralsquare_spiritportal_guidingthread"));
    EXPECT_TRUE(each.InputFree());
  } while (std::next_permutation(items.begin(), items.end()));
}

TEST_F(BrokenAstralSquareTest, LeavingTheTreeAfterTheBirdTakesTheShiningBird) {
  Saved({kOpened, "get_otherworldbird"});
  rig.Give({"inv_otherworldbird"});
  rig.OpenZone("otherworldlytree");
  ASSERT_TRUE(rig.Drop("inv_otherworldbird", "obj_otherworldlytree_use_otherworldbird", 3.0));
  EXPECT_TRUE(rig.IsDone("use_otherworldbird"));
  EXPECT_TRUE(rig.Reachable("spr_otherworldlytree_shiningbird"));
  // Taken after the bird was used, so that the difference below holds only the pick-up made by
  // closing the zone. The shining bird itself is never clicked here.
  const int pickups = rig.Plays("aud_get_inv_sfx");
  rig.CloseZone();
  EXPECT_TRUE(rig.IsDone("get_shiningbird"));
  EXPECT_EQ(rig.Plays("aud_get_inv_sfx"), pickups + 1);
  EXPECT_TRUE(rig.Has("inv_shiningbird"));
}

// The power is the portal's last event when the stick and the cage went
// before: its completion closes the zone, and the pick-up does not again.
class BrokenAstralSquarePowerTest : public BrokenAstralSquareTest,
                                    public ::testing::WithParamInterface<bool> {};

TEST_P(BrokenAstralSquarePowerTest, ThePowerClosesThePortalOnceAndTheSpiritAppearsOnce) {
  const bool last_event = GetParam();
  std::vector<std::string> done = {kOpened, "get_astraldagger", "get_bookbuckle23", "use_astraldagger",
                                   "use_guidingthread", "use_gatekeeper", "use_otherworldbird",
                                   "get_shiningbird", "use_shiningbird", "clk_spiritportal_note"};
  // Seeding these two leaves the power as the zone's last event. Without them the zone still has
  // something to give, so its gate must outlive the closing.
  if (last_event) done.insert(done.end(), {"get_stick", "get_ipmaterializationcage"});
  Saved(done);
  rig.OpenZone("spiritportal");
  // Read with the zone already open. Two paths can ask for the closing, the pick-up and the zone's
  // completion, and a difference of 2 would show that both did.
  const int closings = rig.Plays("aud_zoom_out_zz");
  ASSERT_TRUE(rig.Click("spr_spiritportal_powerofadamini", 3.0));
  EXPECT_TRUE(rig.IsDone("get_powerofadamini"));
  EXPECT_FALSE(rig.OpenZoneName().has_value());
  EXPECT_EQ(rig.Plays("aud_zoom_out_zz"), closings + 1) << "one closing";
  EXPECT_EQ(rig.Exists("gzz_brokenastralsquare_spiritportal"), !last_event);
  // The pick-up only sets the appearance going; its event is recorded when it has run its length,
  // which this second wait covers.
  rig.Wait(4.0);
  EXPECT_TRUE(rig.IsDone("see_spiritappearance"));
  EXPECT_EQ(rig.Plays("aud_see_spiritappearance"), 1);
  EXPECT_EQ(rig.Plays("aud_danger_moment2_mus"), 1);
  EXPECT_TRUE(Shown("bbt_brokenastralsquare_spiritappearance"));
  EXPECT_TRUE(rig.Takes(kPowerPlace));
  EXPECT_FALSE(rig.Takes("obj_brokenastralsquare_target_zoom"));
  EXPECT_GE(rig.Plays("aud_monster_env"), 1);
  EXPECT_TRUE(rig.InputFree());
}

INSTANTIATE_TEST_SUITE_P(LastEventOrNot, BrokenAstralSquarePowerTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ItsLastEvent" : "NotItsLast"; });

TEST_F(BrokenAstralSquareTest, AQuitBeforeTheSpiritsEndPlaysItAgainAtTheNextEntry) {
  // The power is taken but see_spiritappearance is absent, so entering the room has to start the
  // appearance without any input.
  Saved({kOpened, "clk_spiritportal_note", "get_powerofadamini"});
  EXPECT_EQ(rig.Plays("aud_see_spiritappearance"), 1);
  rig.Wait(4.0);
  EXPECT_TRUE(rig.IsDone("see_spiritappearance"));
}

TEST_F(BrokenAstralSquareTest, ThePowerIsRefusedInAZoneThenLeadsIntoAgathasGameAndBack) {
  Saved({kOpened, "clk_spiritportal_note", "get_powerofadamini", "see_spiritappearance"});
  rig.Give({"inv_powerofadamini"});
  rig.OpenZone("spiritportal");
  // The true result speaks for the drop alone. Whether the item was used shows in the event, which
  // must stay undone until the zone is closed and the same drop is repeated.
  EXPECT_TRUE(rig.Drop("inv_powerofadamini", kPowerPlace, 1.0));
  EXPECT_FALSE(rig.IsDone("use_powerofadamini")) << "with a zone open";
  rig.CloseZone();
  ASSERT_TRUE(rig.Drop("inv_powerofadamini", kPowerPlace, 3.0));
  EXPECT_TRUE(rig.IsDone("use_powerofadamini"));
  EXPECT_FALSE(rig.Has("inv_powerofadamini"));
  EXPECT_EQ(rig.CurrentRoom(), "mg_mgagatha");
  // Returns without win_mgagatha being set, so the room must keep the way into the game open and
  // must not start the win video.
  rig.Run([&] { rig.hubs().cmn.GotoRoom(kRoom, {}); });
  rig.Wait(2.0);
  EXPECT_EQ(rig.Alpha("anm_brokenastralsquare_func_mg"), 1.0) << "back unwon";
  EXPECT_EQ(rig.Plays("aud_monster_disappear"), 0);
  EXPECT_TRUE(rig.Takes("gmg_brokenastralsquare_mgagatha"));
}

// The win, the outro watched or skipped, and the credits once.
class BrokenAstralSquareEndingTest : public BrokenAstralSquareTest,
                                     public ::testing::WithParamInterface<bool> {};

TEST_P(BrokenAstralSquareEndingTest, TheWinVideoAndTheOutroEndInTheCreditsOnce) {
  const bool skip = GetParam();
  Saved({kOpened, "clk_spiritportal_note", "get_powerofadamini", "see_spiritappearance",
         "use_powerofadamini"});
  int releases = 0;
  std::vector<std::string> entered;
  // Counts the notices on the bus, so a second run of the ending would show as 2 releases.
  rig.platform().bus().Subscribe(
      std::string(platform::notices::kReleaseUnused),
      [&releases](const platform::Value&) { ++releases; }, platform::kPlatformOwner);
  rig.Run([&] {
    // Stands in for the move to the credits: the room asked for is noted and not entered, which
    // keeps the square loaded for the late check at the end.
    rig.hubs().common_impl.EnterBonusRm = [&entered](const std::string& room) {
      entered.push_back(room);
    };
    // The win is set as an event, without playing the game. Going there and coming back makes the
    // room find it at entry, where the ending starts.
    rig.hubs().cmn.SetEventDone("win_mgagatha");
    rig.hubs().cmn.GotoRoom("mg_mgagatha", {});
  });
  rig.Wait(1.5);
  rig.Run([&] { rig.hubs().cmn.GotoRoom(kRoom, {}); });
  rig.Wait(1.0);
  EXPECT_EQ(rig.Plays("aud_monster_disappear"), 1);
  EXPECT_FALSE(rig.InputFree()) << "the win video is not skippable";
  // At 1.0 the win video was still running; by 4.5 the outro's voice has started and the room is
  // darkened beneath it.
  rig.Wait(3.5);
  EXPECT_EQ(rig.Plays("aud_4outro4lvl_voc"), 1);
  EXPECT_EQ(rig.Num(kRoom, Num::color_r), 0.0);
  if (skip)
    rig.Click("obj_int_dialog_video_skip", 2.0);
  else
    rig.Wait(8.0);
  EXPECT_TRUE(rig.IsDone("see_outro4"));
  // Skipping must stop the sounds still playing: the voice once, and twice under the shorter name,
  // which matches both the effect and the voice. Watched to the end, nothing needs stopping.
  EXPECT_EQ(rig.Stops("aud_4outro4lvl_voc"), skip ? 1 : 0);
  EXPECT_EQ(rig.Stops("levelext/aud_4outro4lvl"), skip ? 2 : 0);
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(entered, std::vector<std::string>{"rm_credits"});
  // Long enough for the video's natural end to pass after a skip; that end must not enter the
  // credits again.
  rig.Wait(8.0);
  EXPECT_EQ(entered.size(), 1u) << "a late end changes nothing";
  EXPECT_EQ(rig.Plays("aud_4outro4lvl_voc"), 1);
}

INSTANTIATE_TEST_SUITE_P(SkippedOrWatched, BrokenAstralSquareEndingTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Skipped" : "Watched"; });

TEST_F(BrokenAstralSquareTest, AQuitBetweenTheWinAndTheOutrosEndPlaysThemAgain) {
  // The win is recorded but see_outro4 is not, so the entry starts again from the win video. The
  // alpha of 0.0 is the opposite of the unwon return, where it stays 1.0.
  Saved({kOpened, "get_powerofadamini", "see_spiritappearance", "use_powerofadamini", "win_mgagatha"});
  EXPECT_EQ(rig.Plays("aud_monster_disappear"), 1);
  EXPECT_EQ(rig.Alpha("anm_brokenastralsquare_func_mg"), 0.0);
}

TEST_F(BrokenAstralSquareTest, AReloadWithEveryPortalUseDoneShowsThePortalAsPlayLeftIt) {
  Saved({kOpened, "get_astraldagger", "get_bookbuckle23", "use_astraldagger", "get_guidingthread",
         "use_guidingthread", "get_gatekeeper", "use_gatekeeper", "use_otherworldbird", "get_shiningbird",
         "use_shiningbird"});
  EXPECT_EQ(Function(kPortal), "func_spiritportal_5");
  EXPECT_FALSE(rig.Exists("spr_brokenastralsquare_spiritportal_gatekeeper"));
  EXPECT_FALSE(rig.Exists("spr_brokenastralsquare_spiritportal_guidingthread"));
  rig.OpenZone("spiritportal");
  EXPECT_TRUE(rig.Takes("obj_spiritportal_clk_note"));
  EXPECT_EQ(rig.Alpha("anm_spiritportal_note"), 1.0);
  ASSERT_TRUE(rig.Click("obj_spiritportal_clk_note", 3.0));
  EXPECT_TRUE(rig.IsDone("clk_spiritportal_note"));
  EXPECT_EQ(Function(kPortal), "func_spiritportal_4");
  EXPECT_TRUE(rig.Reachable("spr_spiritportal_powerofadamini"));
  // Checks the stage after the note a second time, now rebuilt from the save instead of reached by
  // the click.
  rig.Quit();
  EXPECT_EQ(Function(kPortal), "func_spiritportal_4");
  EXPECT_EQ(rig.Alpha("anm_brokenastralsquare_spiritportal_powerofadamini"), 1.0);
}

}  // namespace
