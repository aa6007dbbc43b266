// The timelessness room played by drops and clicks: the first entry and its
// map lock; the three pairs in both orders; the debris in its two stages and
// the pendant taking along what still lies there; the glass pieces' count
// and picture; the debris zone waiting for its puzzle piece; the return
// from the death funnel; a reload with the path started.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "timelessness_moves.h"

namespace {

using platform::Num;
using platform::Str;
using testing_support::DropInZone;
using testing_support::OpenPath;
using testing_support::PathOf;
using testing_support::RoomChapterRig;
using testing_support::TimelessnessSetup;

// Plays the room's item pairs, zones and entries on a save that starts each test just before the
// step in question. Items are given straight to the inventory, dropped on their places, and the
// outcome is read from events, scene objects and counted sounds. Several steps finish in a later
// scene, so a short settle looks at the middle and a longer wait at the end. Pairs are run in both
// orders with a new rig for each, because the second drop, whichever item it is, must trigger the
// shared ending.
constexpr const char* kGlass = "inv_pieceofglass33";

// A missing object gives an empty text, so a comparison with an expected picture fails with a
// readable message instead of reading through a null pointer.
std::string Res(RoomChapterRig& rig, const std::string& object) {
  const platform::Object* o = rig.scene().Find(object);
  return o ? o->Get(Str::res) : "";
}
// Reads the name of the function set on the object's animation, or an empty text when the object
// is missing.
std::string Function(RoomChapterRig& rig, const std::string& object) {
  const platform::Object* o = rig.scene().Find(object);
  return o ? o->Get(Str::anim_tag) : "";
}

// Begins without any room events, so opening the room is itself the first entry that does the
// work.
TEST(TimelessnessTest, TheFirstEntryVisitsAndLocksTheAstralGroundOnTheMapOnce) {
  RoomChapterRig rig{TimelessnessSetup()};
  rig.Begin();
  EXPECT_TRUE(rig.IsDone("opn_timelessness"));
  EXPECT_TRUE(rig.MapLocked("astralground"));
  EXPECT_EQ(rig.Plays("aud_danger_moment2_mus"), 1);
  EXPECT_EQ(rig.Plays("aud_rm_cerberus_env"), 1) << "the cerberus is awake";
  // Leaves for the astral ground and comes back. The music count stays at 1, while the map lock
  // must still hold.
  rig.Visit("rm_astralground", "rm_timelessness");
  EXPECT_EQ(rig.Plays("aud_danger_moment2_mus"), 1);
  EXPECT_TRUE(rig.MapLocked("astralground"));
}

// The first item completes its own event and stays visible in its place; only the second opens the
// eye, hides both items and leads on to the death funnel.
TEST(TimelessnessTest, ThePortalsPairOpensTheEyeAndLeadsIntoTheDeathFunnelInEitherOrder) {
  for (const bool lock_first : {true, false}) {
    SCOPED_TRACE(lock_first ? "lock first" : "spider first");
    RoomChapterRig rig{TimelessnessSetup()};
    rig.Begin({"opn_timelessness"});
    rig.Give({"inv_otherworldspider", "inv_lock4"});
    rig.OpenZone("portalofdeath");
    const std::string first = lock_first ? "lock4" : "otherworldspider";
    const std::string second = lock_first ? "otherworldspider" : "lock4";
    ASSERT_TRUE(DropInZone(rig, "inv_" + first, "obj_portalofdeath_use_" + first));
    EXPECT_TRUE(rig.IsDone("use_" + first));
    EXPECT_DOUBLE_EQ(rig.Alpha("anm_portalofdeath_use_" + first), 1.0);
    EXPECT_DOUBLE_EQ(rig.Num("anm_portalofdeath_use_" + first, Num::frame), 999.0);
    // One item must not open the way: the gate refuses clicks and the opening sound has not been
    // heard yet.
    EXPECT_FALSE(rig.Takes(game::levelext::Timelessness::kSceneGate));
    EXPECT_EQ(rig.Sounds("aud_portal_opening"), 0);
    // Settles for 1.0 instead of the default 4.0, to hear the portal open before the room changes.
    ASSERT_TRUE(DropInZone(rig, "inv_" + second, "obj_portalofdeath_use_" + second, 1.0));
    EXPECT_GT(rig.Sounds("aud_portal_opening"), 0);
    rig.Wait(6.0);
    EXPECT_TRUE(rig.IsDone("use_" + second));
    EXPECT_EQ(rig.CurrentRoom(), "ho_hodeathfunnel");
    EXPECT_TRUE(rig.InputFree());
    for (const char* hidden : {"anm_portalofdeath_use_otherworldspider", "anm_portalofdeath_use_lock4",
                               "spr_timelessness_portalofdeath_eye_close"})
      EXPECT_DOUBLE_EQ(rig.Alpha(hidden), 0.0) << hidden;
    // The closed eye is hidden and the open one shown in the zone and in the room, so both
    // pictures agree.
    EXPECT_DOUBLE_EQ(rig.Alpha("anm_portalofdeath_eye"), 1.0);
    EXPECT_DOUBLE_EQ(rig.Alpha("spr_timelessness_portalofdeath_eye_open"), 1.0);
    EXPECT_TRUE(rig.Takes(game::levelext::Timelessness::kSceneGate));
  }
}

// One item alone changes nothing about the cerberus. With both in place the music plays, the zone
// closes by itself and the hideout's gate starts taking clicks.
TEST(TimelessnessTest, TheFluteAndTheNotesPutTheCerberusToSleepInEitherOrder) {
  for (const bool notes_first : {true, false}) {
    SCOPED_TRACE(notes_first ? "notes first" : "flute first");
    RoomChapterRig rig{TimelessnessSetup()};
    rig.Begin({"opn_timelessness", "get_pickaxe", "use_pickaxe", "get_overlays", "use_overlays"});
    rig.Give({"inv_flute4", "inv_notes4"});
    rig.OpenZone("cerberus");
    const std::string first = notes_first ? "notes4" : "flute4";
    const std::string second = notes_first ? "flute4" : "notes4";
    ASSERT_TRUE(DropInZone(rig, "inv_" + first, "obj_cerberus_use_" + first));
    EXPECT_FALSE(rig.Takes("grm_timelessness_hideout"));
    EXPECT_NE(Function(rig, "anm_timelessness_cerberus"), "func_cerberus_sleep");
    // Stops in the middle of the scene: the pictures and sounds have switched, but the event of
    // the second item is still open.
    ASSERT_TRUE(DropInZone(rig, "inv_" + second, "obj_cerberus_use_" + second, 1.0));
    // Depth follows the order of the drops, not the item: the later one lies at 22, above the
    // earlier one at 21.
    EXPECT_DOUBLE_EQ(rig.Num("anm_cerberus_use_" + second, Num::pos_z), 22.0);
    EXPECT_DOUBLE_EQ(rig.Num("anm_cerberus_use_" + first, Num::pos_z), 21.0);
    // The flute's animation gets the music function in both orders, even when the notes were
    // dropped last.
    EXPECT_EQ(Function(rig, "anm_cerberus_use_flute4"), "func_lira_music");
    EXPECT_DOUBLE_EQ(rig.Alpha("vid_cerberus_sitting"), 0.0);
    EXPECT_EQ(rig.Stops("aud_zz_cerberus_env"), 1);
    EXPECT_EQ(rig.Plays("aud_play_harp"), 1);
    EXPECT_FALSE(rig.IsDone("use_" + second)) << "the end step waits for the video";
    // Lets the video end, after which the event is done, the zone is closed and input is free
    // again.
    rig.Wait(5.0);
    EXPECT_TRUE(rig.IsDone("use_" + second));
    EXPECT_EQ(rig.OpenZoneName(), std::nullopt) << "the zone completes";
    EXPECT_TRUE(rig.Takes("grm_timelessness_hideout"));
    EXPECT_EQ(Function(rig, "anm_timelessness_cerberus"), "func_cerberus_sleep");
    EXPECT_TRUE(rig.InputFree());
  }
}

// The puzzle is built inside the open zone by the second drop. After the first, its root stays
// invisible, nothing is built and no skip is offered.
TEST(TimelessnessTest, TheCompassAndTheMapBringUpThePuzzleWithoutReopeningTheZone) {
  for (const bool map_first : {true, false}) {
    SCOPED_TRACE(map_first ? "map first" : "compass first");
    RoomChapterRig rig{TimelessnessSetup()};
    rig.Begin({"opn_timelessness", "get_pickaxe", "use_pickaxe", "get_overlays", "use_overlays"});
    rig.Give({"inv_compass", "inv_dungeonmap"});
    OpenPath(rig);
    const std::string first = map_first ? "dungeonmap" : "compass";
    const std::string second = map_first ? "compass" : "dungeonmap";
    ASSERT_TRUE(DropInZone(rig, "inv_" + first, "obj_silverwaterfall_use_" + first));
    EXPECT_DOUBLE_EQ(rig.Alpha(game::levelext::SilverwaterfallPath::kRoot), 0.0);
    EXPECT_FALSE(PathOf(rig).Built());
    EXPECT_FALSE(rig.SkipShown());
    ASSERT_TRUE(DropInZone(rig, "inv_" + second, "obj_silverwaterfall_use_" + second));
    EXPECT_TRUE(PathOf(rig).Built());
    EXPECT_DOUBLE_EQ(rig.Alpha(game::levelext::SilverwaterfallPath::kRoot), 1.0);
    EXPECT_TRUE(rig.Input(game::levelext::SilverwaterfallPath::kRoot));
    EXPECT_TRUE(rig.SkipShown());
    EXPECT_TRUE(rig.PanelShown());
    EXPECT_TRUE(rig.IsStarted("win_silverwaterfall"));
    // The ambience starts once per opening, so a count of 1 proves that the zone was not closed
    // and opened behind the scenes.
    EXPECT_EQ(rig.Plays("aud_zz_waterfall_env"), 1) << "the zone was not opened again";
    EXPECT_TRUE(rig.Exists("anm_silverwaterfall_compass_hh"));
    EXPECT_TRUE(rig.Exists("anm_silverwaterfall_dungeonmap_hh"));
  }
}

// The pickaxe frees the first layer and the pendant's place, and the pendant then frees the
// second. Their order is fixed, unlike that of the room's pairs.
TEST(TimelessnessTest, ThePickaxeAndThePendantOpenTheDebrisInTwoStages) {
  RoomChapterRig rig{TimelessnessSetup()};
  rig.Begin({"opn_timelessness", "use_otherworldspider", "use_lock4", "win_hodeathfunnel",
             "clk_afterhodeathfunnel"});
  rig.Give({"inv_pickaxe", "inv_diamondpendant"});
  rig.OpenZone("debris");
  EXPECT_FALSE(rig.Takes("spr_debris_overlays"));
  // The drop's own result is left unchecked because it is meant to fail; what counts is that the
  // event stays open and the pendant can be dropped again later.
  DropInZone(rig, "inv_diamondpendant", "obj_debris_use_diamondpendant");
  EXPECT_FALSE(rig.IsDone("use_diamondpendant")) << "its place is still under the stones";
  ASSERT_TRUE(DropInZone(rig, "inv_pickaxe", "obj_debris_use_pickaxe"));
  for (const char* freed :
       {"spr_debris_overlays", "spr_debris_pieceofglass13", "spr_debris_collect2",
        "obj_debris_use_diamondpendant"})
    EXPECT_TRUE(rig.Takes(freed)) << freed;
  // The arrows belong to the second stage, so they stay out of reach while the first layer's
  // picture is gone and the second's still covers them.
  EXPECT_FALSE(rig.Takes("spr_debris_magnetizedarrows"));
  EXPECT_DOUBLE_EQ(rig.Alpha("spr_timelessness_debris_debris1"), 0.0);
  EXPECT_DOUBLE_EQ(rig.Alpha("spr_timelessness_debris_debris2"), 1.0);
  // Dropped while the overlays and the first piece still lie there.
  const int pickups = rig.Sounds("aud_get_inv_sfx");
  // The settle of 0.1 catches the pickups made at once by the drop, before its animation ends. Two
  // sounds are expected, one for the overlays and one for the first glass piece.
  ASSERT_TRUE(rig.Drop("inv_diamondpendant", "obj_debris_use_diamondpendant", 0.1));
  EXPECT_EQ(rig.Sounds("aud_get_inv_sfx") - pickups, 2);
  EXPECT_TRUE(rig.IsDone("get_overlays"));
  EXPECT_TRUE(rig.IsDone("get_pieceofglass13"));
  // The pendant's own event is done only after its animation, later than the two pickups it
  // caused.
  rig.Wait(4.0);
  EXPECT_TRUE(rig.IsDone("use_diamondpendant"));
  EXPECT_TRUE(rig.Has("inv_overlays"));
  // The piece taken along lands in the slot that all glass pieces share, so the item is looked up
  // under that one name.
  EXPECT_TRUE(rig.Has(kGlass));
  EXPECT_DOUBLE_EQ(rig.Alpha("anm_debris_use_pickaxe"), 0.0);
  EXPECT_TRUE(rig.Takes("spr_debris_magnetizedarrows"));
  EXPECT_TRUE(rig.Takes("spr_debris_pieceofglass33"));
  EXPECT_DOUBLE_EQ(rig.Alpha("spr_timelessness_debris_box2"), 1.0);
}

// The three pieces come from two zones but share one inventory slot. The first keeps the plain
// picture; the second and third each bring a picture of their own.
TEST(TimelessnessTest, EachGlassPieceCountsOneAndTwoOfThemSwitchTheSlotsPicture) {
  RoomChapterRig rig{TimelessnessSetup()};
  rig.Begin({"opn_timelessness", "get_pickaxe", "use_pickaxe", "use_otherworldspider",
             "use_lock4", "win_hodeathfunnel", "use_diamondpendant", "clk_afterhodeathfunnel"});
  const std::string plain = "assets/levels/levelext/levelext_inv_hub/inv_pieceofglass33";
  struct Piece {
    const char* zone;
    const char* sprite;
    std::string picture;
  };
  const std::vector<Piece> pieces = {
      {"debris", "spr_debris_pieceofglass13", plain},
      {"debris", "spr_debris_pieceofglass33",
       "assets/levels/levelext/rm_timelessness/zz_debris/inv/inv_pieceofglass33"},
      {"silverwaterfall", "spr_silverwaterfall_pieceofglass23",
       "assets/levels/levelext/rm_timelessness/zz_silverwaterfall/inv/inv_pieceofglass23"},
  };
  // Runs across the table, so the text under the slot must read 1, 2 and 3 in turn.
  int count = 0;
  for (const Piece& piece : pieces) {
    SCOPED_TRACE(piece.sprite);
    // The two debris pieces are taken in one opening. The third needs the other zone, and the open
    // one is closed first. With no zone open the name is empty and also differs, which covers the
    // first row.
    if (rig.OpenZoneName() != "zz_" + std::string(piece.zone)) {
      if (rig.OpenZoneName()) rig.CloseZone();
      rig.OpenZone(piece.zone);
    }
    ASSERT_TRUE(rig.Click(piece.sprite, 2.0));
    ++count;
    EXPECT_EQ(rig.scene().Find("txt_inv_pieceofglass33_count")->Get(Str::text_p1),
              std::to_string(count));
    EXPECT_EQ(Res(rig, kGlass), piece.picture);
  }
  const std::vector<std::string> items = rig.Items();
  // Three pickups must not fill three slots: the item appears once and its number tells the rest.
  EXPECT_EQ(std::count(items.begin(), items.end(), kGlass), 1);
}

// Five of the debris zone's events are done in the save, and the click on the second glass piece
// makes the sixth. The zone must still wait for the puzzle piece before it closes and its gate
// goes.
TEST(TimelessnessTest, TheDebrisStaysOpenWithItsSixEventsDoneUntilItsPuzzlePiece) {
  RoomChapterRig rig{TimelessnessSetup()};
  rig.Begin({"opn_timelessness", "get_pickaxe", "use_pickaxe", "get_overlays",
             "get_pieceofglass13", "use_otherworldspider", "use_lock4", "win_hodeathfunnel",
             "clk_afterhodeathfunnel", "use_diamondpendant", "get_magnetizedarrows"});
  rig.OpenZone("debris");
  ASSERT_TRUE(rig.Click("spr_debris_pieceofglass33", 2.0));
  EXPECT_EQ(rig.OpenZoneName(), std::optional<std::string>("zz_debris"));
  EXPECT_TRUE(rig.Exists("gzz_timelessness_debris"));
  // This last pickup completes the zone: it closes by itself, and its gate and the copy of the
  // piece in the room disappear.
  ASSERT_TRUE(rig.Click("spr_debris_collect2", 3.0));
  EXPECT_TRUE(rig.IsDone("get_collect2_obj_22"));
  EXPECT_EQ(rig.OpenZoneName(), std::nullopt);
  EXPECT_FALSE(rig.Exists("gzz_timelessness_debris"));
  EXPECT_FALSE(rig.Exists("spr_timelessness_debris_collect2"));
}

// The save holds the funnel's win but not the event that follows it, so this entry has to complete
// that event and play the music. Coming back a second time must not play it again.
TEST(TimelessnessTest, TheFirstEntryAfterTheDeathFunnelsWinGivesItsTaskAndMusicOnce) {
  RoomChapterRig rig{TimelessnessSetup()};
  rig.Begin({"opn_timelessness", "use_otherworldspider", "use_lock4", "win_hodeathfunnel"});
  EXPECT_TRUE(rig.IsDone("clk_afterhodeathfunnel"));
  EXPECT_EQ(rig.Plays("aud_danger_2_mus"), 1);
  EXPECT_FALSE(rig.Exists(game::levelext::Timelessness::kSceneGate))
      << "its gate goes though the portal's handlers reveal it first";
  rig.Visit("rm_astralground", "rm_timelessness");
  EXPECT_EQ(rig.Plays("aud_danger_2_mus"), 1);
}

// The save says started, with no win and no route. Opening the zone must bring the puzzle up ready
// for input and give away nothing of the win: the toy stays out of reach, the map still covers it
// and the room's gate remains.
TEST(TimelessnessTest, AReloadWithThePathStartedAndNotWonChangesNothingOfItsWin) {
  RoomChapterRig rig{TimelessnessSetup()};
  rig.Begin(testing_support::AtPath(), [](game::ProfileRecord& record) {
    record.progress["ext"].events["win_silverwaterfall"].start = 1;
  });
  OpenPath(rig);
  EXPECT_TRUE(rig.Input(game::levelext::SilverwaterfallPath::kRoot));
  EXPECT_DOUBLE_EQ(rig.Alpha(game::levelext::SilverwaterfallPath::kMap), 1.0);
  EXPECT_FALSE(rig.Takes("obj_silverwaterfall_conductorstoy"));
  EXPECT_FALSE(rig.IsDone("win_silverwaterfall"));
  EXPECT_TRUE(rig.Exists("gzz_timelessness_silverwaterfall"));
}

}  // namespace
