// Theresa's room on the game's assets: the keeper's house at the first
// entry, the closet's blind in either order, the potion and the treat, the
// items behind the board and the moon doors, the moon code, the library's
// books, and the expedition's visit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level2/rm_theresasroom/theresasroom_moves.h"
#include "game/shared/hubs.h"

namespace {

using platform::Value;
using testing_support::RoomChapterRig;
using testing_support::TheresasRoomSetup;

// Begin is used where the other tests use Enter, and the zoom is waited out by hand, so that the
// lock can be seen while it runs. The room counts as opened from the start, the zoom as seen only
// at its end.
TEST(TheresasRoomTest, TheFirstEntryZoomsOnTheKeepersHouseAndLeavesTheClosetLocked) {
  RoomChapterRig rig{TheresasRoomSetup()};
  rig.Begin();
  EXPECT_TRUE(rig.IsDone("opn_theresasroom"));
  EXPECT_FALSE(rig.InputFree()) << "the zoom runs under the lock";
  rig.Wait(testing_support::kKeeperHouse);
  EXPECT_TRUE(rig.InputFree());
  EXPECT_TRUE(rig.IsDone("see_animkeeperhouse"));
  EXPECT_EQ(rig.Alpha("spr_theresasroom_keeperscloset_over_lock"), 1.0);
  EXPECT_EQ(rig.Sounds("aud_see_animkeeperhouse"), 1);
  // Items behind the board and the doors take no click yet.
  for (const char* item :
       {"spr_underfloorboard_pharmacistsseal", "spr_underfloorboard_ipdiaryofcare",
        "spr_underfloorboard_returningspell", "spr_underfloorboard_ipsecateurshandle"})
    EXPECT_FALSE(rig.Takes(item)) << item;
  rig.Quit();
  rig.Wait(2.0);
  // Quit starts the sound count anew, so 0 means that the second entry played no zoom.
  EXPECT_EQ(rig.Sounds("aud_see_animkeeperhouse"), 0) << "the zoom plays once";
}

// Neither part may rely on the other being there first. Both orders run, each on a rig of its own,
// so nothing carries over from one pass to the next.
TEST(TheresasRoomTest, TheBlindOpensAfterItsSecondPartInEitherOrderAndTakesThePestle) {
  for (bool handle_first : {true, false}) {
    SCOPED_TRACE(handle_first);
    RoomChapterRig rig{TheresasRoomSetup()};
    rig.Enter();
    rig.Give({"inv_controllerhandle", "inv_cordofblinds"});
    rig.OpenZone("keeperscloset");
    const std::vector<std::pair<const char*, const char*>> order = {
        {"inv_controllerhandle", "obj_keeperscloset_use_controllerhandle"},
        {"inv_cordofblinds", "obj_keeperscloset_use_cordofblinds"}};
    // With handle_first true the handle is order[0] and goes in first, then the cord, order[1];
    // with false the two indexes change places.
    const auto& first = order[handle_first ? 0 : 1];
    const auto& second = order[handle_first ? 1 : 0];
    rig.Drop(first.first, first.second, 3.0);
    // One part alone opens nothing: no pestle comes and the potion's place behind the blind takes
    // no click.
    EXPECT_FALSE(rig.IsDone("get_pestle"));
    EXPECT_FALSE(rig.Takes("obj_keeperscloset_use_potionofallseeing"));
    // The longer wait covers the opening that follows the second part, at whose end the pestle is
    // handed over without a click.
    rig.Drop(second.first, second.second, 6.0);
    EXPECT_TRUE(rig.IsDone("use_controllerhandle"));
    EXPECT_TRUE(rig.IsDone("use_cordofblinds"));
    EXPECT_TRUE(rig.IsDone("get_pestle"));
    EXPECT_TRUE(rig.Has("inv_pestle"));
    EXPECT_EQ(rig.Sounds("aud_open_blinds"), 1);
    EXPECT_TRUE(rig.Takes("obj_keeperscloset_use_potionofallseeing"));
    EXPECT_TRUE(rig.Takes("spr_keeperscloset_choppingknife"));
    EXPECT_FALSE(rig.Exists("spr_theresasroom_keeperscloset_over_lock"));
  }
}

// The potion is used but not spent: it brings the knife and the quill and stays in the inventory.
// Only the treat completes the closet and makes the hidden object scene's gate clickable.
TEST(TheresasRoomTest, ThePotionTakesKnifeAndQuillFirstStaysAndTheTreatOpensTheScene) {
  RoomChapterRig rig{TheresasRoomSetup()};
  rig.Enter();
  rig.Give({"inv_controllerhandle", "inv_cordofblinds", "inv_spiritstreat"});
  rig.OpenZone("keeperscloset");
  rig.Drop("inv_controllerhandle", "obj_keeperscloset_use_controllerhandle", 3.0);
  rig.Drop("inv_cordofblinds", "obj_keeperscloset_use_cordofblinds", 6.0);
  rig.Drop("inv_potionofallseeing", "obj_keeperscloset_use_potionofallseeing", 4.0);
  EXPECT_TRUE(rig.IsDone("use_potionofallseeing"));
  EXPECT_TRUE(rig.Has("inv_potionofallseeing"));
  EXPECT_TRUE(rig.Has("inv_choppingknife"));
  EXPECT_TRUE(rig.Has("inv_quillofknowledge"));
  EXPECT_EQ(rig.Alpha("anm_keeperscloset_monster move"), 1.0);
  // The treat finishes the zone, which therefore closes by itself and loses its gate; the test
  // calls no CloseZone.
  rig.Drop("inv_spiritstreat", "obj_keeperscloset_use_spiritstreat", 5.0);
  EXPECT_TRUE(rig.IsDone("use_spiritstreat"));
  EXPECT_FALSE(rig.OpenZoneName()) << "the closet is complete";
  EXPECT_FALSE(rig.Exists("gzz_theresasroom_keeperscloset"));
  EXPECT_TRUE(rig.Takes("gho_theresasroom_hosubmission"));
  rig.Did({"win_hosubmission"});
  EXPECT_FALSE(rig.Exists("gho_theresasroom_hosubmission"));
  // The scene's gate must not be built again from progress once its win is recorded.
  rig.Quit();
  EXPECT_FALSE(rig.Exists("gho_theresasroom_hosubmission"));
  EXPECT_EQ(rig.Alpha("spr_theresasroom_keeperscloset_glass"), 0.0);
}

// The moons are due in the order 5, 3, 2. Moon() clicks the real area when the moon asked for is
// the one due, and that moon's decoy otherwise, so the test can name moons without knowing where
// the real area stands.
TEST(TheresasRoomTest, TheMoonCodeOpensTheDoorsAndFreesWhatLiesBehind) {
  RoomChapterRig rig{TheresasRoomSetup()};
  rig.Enter();
  rig.Give({"inv_choppingknife"});
  GiveDrawnCode(rig);
  rig.OpenZone("underfloorboard");
  // The stage is saved as six zeros as soon as the zone opens, before the code can be entered.
  EXPECT_EQ(Stage(rig), (Value{0, 0, 0, 0, 0, 0})) << "before the drawn code";
  rig.Drop("inv_choppingknife", "obj_underfloorboard_use_choppingknife", 3.0);
  EXPECT_TRUE(rig.Takes("spr_underfloorboard_pharmacistsseal"));
  EXPECT_TRUE(rig.Takes("spr_underfloorboard_ipdiaryofcare"));
  rig.Drop("inv_drawncode2", "obj_underfloorboard_use_drawncode2", 3.0);
  ASSERT_TRUE(rig.Takes("obj_underfloorboard_clk_code"));
  Moon(rig, 5);
  Moon(rig, 2);  // a decoy while moon 3 is due
  // The wrong moon stays lit by itself while moon 5 goes out, and the real area returns to 5: one
  // mistake costs the whole run.
  EXPECT_EQ(LitMoons(rig), (std::vector<int>{2}));
  EXPECT_EQ(Due(rig), 5);
  Moon(rig, 5);
  Moon(rig, 3);
  // Moon 2, lit by the mistake, went out when the run began again; otherwise the list would read
  // 2, 3, 5.
  EXPECT_EQ(LitMoons(rig), (std::vector<int>{3, 5}));
  // Moon 3 is lit and the real area now stands on 2, so neither of these decoys may take a click;
  // moon 1 is still a possible mistake.
  EXPECT_FALSE(rig.Takes("obj_underfloorboard_clk_code_fake_2"));
  EXPECT_FALSE(rig.Takes("obj_underfloorboard_clk_code_fake_3"));
  EXPECT_TRUE(rig.Takes("obj_underfloorboard_clk_code_fake_1"));
  // A wait of 0.1 seconds catches the lock that the last right moon sets; the done mark and the
  // open doors are checked after the two seconds that follow.
  Moon(rig, 2, 0.1);
  EXPECT_FALSE(rig.InputFree());
  rig.Wait(2.0);
  EXPECT_TRUE(rig.IsDone("clk_code"));
  EXPECT_EQ(LitMoons(rig), (std::vector<int>{2, 3, 5}));
  EXPECT_EQ(rig.Alpha("spr_theresasroom_underfloorboard_doors"), 1.0);
  // One click takes the spell and the handle lying with it.
  rig.Click("spr_underfloorboard_returningspell", 2.0);
  EXPECT_TRUE(rig.Has("inv_returningspell"));
  EXPECT_TRUE(rig.Has("inv_ipsecateurshandle"));
}

// The pair is one-sided: a click on the spell brings the handle too, as the moon code test shows,
// but a click on the handle leaves the spell lying there to be taken later.
TEST(TheresasRoomTest, TheHandleClickedFirstComesAloneAndTheSpellAfterIt) {
  RoomChapterRig rig{TheresasRoomSetup()};
  rig.Enter();
  ToTheMoons(rig);
  // Three right clicks in the order the code expects, with no decoy between them.
  for (int k : {5, 3, 2}) Moon(rig, k);
  rig.Wait(2.0);
  ASSERT_TRUE(rig.IsDone("clk_code"));
  rig.Click("spr_underfloorboard_ipsecateurshandle", 2.0);
  EXPECT_TRUE(rig.Has("inv_ipsecateurshandle"));
  EXPECT_FALSE(rig.Has("inv_returningspell"));
  rig.Click("spr_underfloorboard_returningspell", 2.0);
  EXPECT_TRUE(rig.Has("inv_returningspell"));
}

TEST(TheresasRoomTest, TheBoardsReactionShowsItsAnimationInPlaceOfTheBoardWhileItPlays) {
  RoomChapterRig rig{TheresasRoomSetup()};
  rig.Enter();
  rig.OpenZone("underfloorboard");
  // The knife is not in hand, so this click on its place gets the board's reaction and not the
  // step itself.
  rig.Click("obj_underfloorboard_use_choppingknife", 0.1);
  // The two pictures trade places: the reaction at 1 and the board at 0 while it plays, and the
  // reverse afterwards. Both at 1 would show the board twice.
  EXPECT_EQ(rig.Alpha("anm_underfloorboard_board_hh"), 1.0);
  EXPECT_EQ(rig.Alpha("anm_underfloorboard_use_knife"), 0.0);
  EXPECT_FALSE(rig.InputFree());
  rig.Wait(1.5);
  EXPECT_EQ(rig.Alpha("anm_underfloorboard_board_hh"), 0.0);
  EXPECT_EQ(rig.Alpha("anm_underfloorboard_use_knife"), 1.0);
  EXPECT_TRUE(rig.InputFree());
  EXPECT_EQ(rig.Sounds("aud_xx_board_creak"), 1);
}

TEST(TheresasRoomTest, TheMoonsComeBackAfterTheZoneClosesAndAfterAReload) {
  RoomChapterRig rig{TheresasRoomSetup()};
  rig.Enter();
  ToTheMoons(rig);
  Moon(rig, 5);
  Moon(rig, 3);
  rig.CloseZone();
  rig.Quit();
  // Read after the reload and before the zone opens, so the check below counts just what the
  // opening plays: one knob sound, though two moons come back.
  const int knobs = rig.Sounds("aud_clk_metal_knob");
  rig.OpenZone("underfloorboard");
  EXPECT_EQ(LitMoons(rig), (std::vector<int>{3, 5}));
  EXPECT_EQ(Due(rig), 2);
  EXPECT_FALSE(rig.Takes("obj_underfloorboard_clk_code_fake_3"));
  EXPECT_EQ(rig.Sounds("aud_clk_metal_knob"), knobs + 1);
}

// None of these values can result from clicking the moons. The second has five entries where a
// fresh stage has six, and the last is no list at all. Each must be thrown away whole, not
// repaired in part.
TEST(TheresasRoomTest, ASavedMoonStageTheCodeNeverReachesStartsOver) {
  for (const Value& stage :
       {Value{0, 0, 1, 0, 0, 2}, Value{0, 0, 0, 0, 1}, Value{1, 1, 0, 0, 0, 0}, Value("stage")}) {
    SCOPED_TRACE(stage.dump());
    RoomChapterRig rig{TheresasRoomSetup()};
    rig.Enter();
    ToTheMoons(rig);
    rig.CloseZone();
    // Written while the zone is closed, because the stage is read when the zone opens.
    rig.Run([&] { rig.Entry("clk_code").extra["stage"] = stage; });
    rig.OpenZone("underfloorboard");
    // The bad stage is reported once and replaced in the saved entry too, so the next opening
    // starts from six zeros with moon 5 due.
    EXPECT_EQ(rig.LogCount("starts over"), 1);
    EXPECT_EQ(Stage(rig), (Value{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Due(rig), 5);
  }
}

// Book 1 needs both the spell and the quill. After that, closing a book frees the spell's place,
// and a click there calls out the next one.
TEST(TheresasRoomTest, TheSpellAndTheQuillCallOutTheBooksOneAfterAnother) {
  RoomChapterRig rig{TheresasRoomSetup()};
  rig.Enter();
  rig.Give({"inv_quillofknowledge", "inv_returningspell"});
  rig.OpenZone("library2");
  rig.Drop("inv_returningspell", "obj_library2_use_returningspell", 3.0);
  ASSERT_TRUE(rig.IsDone("use_returningspell"));
  rig.Drop("inv_quillofknowledge", "obj_library2_use_quillofknowledge", 1.0);
  // One second is too short for the book's slide. The quill's step is marked done only at the end
  // of it, 1.5 seconds later, and the book can be clicked from then on.
  EXPECT_FALSE(rig.IsDone("use_quillofknowledge")) << "book 1 still slides out";
  EXPECT_EQ(rig.Sounds("aud_move_book"), 1);
  rig.Wait(1.5);
  EXPECT_TRUE(rig.IsDone("use_quillofknowledge"));
  EXPECT_TRUE(rig.Takes("obj_library2_book1"));
  rig.Click("obj_library2_book1", 1.5);
  EXPECT_TRUE(rig.IsDone("clk_book_1"));
  rig.Click("obj_library2_book1_close", 1.5);
  EXPECT_TRUE(rig.Takes("obj_library2_use_returningspell"));
  rig.Click("obj_library2_use_returningspell", 3.0);
  EXPECT_TRUE(rig.IsDone("clk_returningspell_1"));
  rig.Click("obj_library2_book2", 1.5);
  rig.Click("obj_library2_book2_close", 1.5);
  rig.Click("obj_library2_use_returningspell", 3.0);
  EXPECT_TRUE(rig.IsDone("clk_returningspell_2"));
  rig.Click("obj_library2_book3", 1.5);
  EXPECT_TRUE(rig.IsDone("clk_book_3"));
  // Book 3 cannot be closed while the coordinates are still in it, so the player cannot shut them
  // away; taking them brings the bolts along and frees the close area.
  EXPECT_FALSE(rig.Takes("obj_library2_book3_close"));
  rig.Click("spr_library2_mapcoordinates", 2.0);
  EXPECT_TRUE(rig.Has("inv_mapcoordinates"));
  EXPECT_TRUE(rig.Has("inv_bolts"));
  EXPECT_TRUE(rig.Takes("obj_library2_book3_close"));
  EXPECT_TRUE(rig.Exists("gzz_theresasroom_library2")) << "piece 9 still lies there";
  // A reload rebuilds the shelf at its last step.
  rig.CloseZone();
  rig.Quit();
  rig.OpenZone("library2");
  // The shelf is rebuilt with book 3 lying open in its last picture, so its click area on the
  // shelf must be gone.
  EXPECT_FALSE(rig.Exists("obj_library2_book3"));
  EXPECT_EQ(rig.Alpha("anm_library2_func_open_book3_2"), 1.0);
  EXPECT_EQ(rig.scene().Find("anm_library2_book1")->Get(platform::Str::anim_tag),
            "func_input_book1");
}

// The zone is left with book 1 open: its click is recorded, its close is not. After the load the
// spell's place must wait for that close, as it does in play, before it calls book 2.
TEST(TheresasRoomTest, BookOneReopenedByALoadKeepsTheScrollWaitingForItsClose) {
  RoomChapterRig rig{TheresasRoomSetup()};
  rig.Enter();
  rig.Give({"inv_quillofknowledge", "inv_returningspell"});
  rig.OpenZone("library2");
  rig.Drop("inv_quillofknowledge", "obj_library2_use_quillofknowledge", 3.0);
  rig.Drop("inv_returningspell", "obj_library2_use_returningspell", 3.0);
  rig.Click("obj_library2_book1", 1.5);
  ASSERT_TRUE(rig.IsDone("clk_book_1"));
  rig.CloseZone();
  rig.Quit();
  rig.OpenZone("library2");
  EXPECT_TRUE(rig.Takes("obj_library2_book1_close"));
  EXPECT_FALSE(rig.Takes("obj_library2_use_returningspell"));
  rig.Click("obj_library2_book1_close", 1.5);
  EXPECT_TRUE(rig.Takes("obj_library2_use_returningspell"));
  rig.Click("obj_library2_use_returningspell", 3.0);
  EXPECT_TRUE(rig.IsDone("clk_returningspell_1"));
  // The call for the next book must find that a book was closed, also when the close came after a
  // load.
  EXPECT_EQ(rig.LogCount("no book closed"), 0);
}

// An open book stands in front of the shelf and a book put back in it, in
// play and in the shelf a load rebuilds.
TEST(TheresasRoomTest, AnOpenBookStandsInFrontAndABookPutBackInTheShelf) {
  RoomChapterRig rig{TheresasRoomSetup()};
  rig.Enter();
  rig.Give({"inv_quillofknowledge", "inv_returningspell"});
  rig.OpenZone("library2");
  rig.Drop("inv_quillofknowledge", "obj_library2_use_quillofknowledge", 3.0);
  rig.Drop("inv_returningspell", "obj_library2_use_returningspell", 3.0);
  // Reads the depth of a book's animation: 10 puts it in front of the shelf, 2 back in it.
  const auto z = [&rig](int book) {
    return rig.scene().GetNum("anm_library2_book" + std::to_string(book), platform::Num::pos_z);
  };
  rig.Click("obj_library2_book1", 1.5);
  EXPECT_EQ(z(1), 10.0) << "book 1 open";
  rig.Click("obj_library2_book1_close", 1.5);
  EXPECT_EQ(z(1), 2.0) << "book 1 put back";
  rig.Click("obj_library2_use_returningspell", 3.0);
  rig.Click("obj_library2_book2", 1.5);
  EXPECT_EQ(z(2), 10.0) << "book 2 open";
  rig.CloseZone();
  rig.Quit();
  rig.OpenZone("library2");
  // After the load the two books must differ, book 1 at 2 and book 2 at 10, so the depth is
  // rebuilt for each book from its own progress.
  EXPECT_EQ(z(1), 2.0) << "book 1 put back, after the load";
  EXPECT_EQ(z(2), 10.0) << "book 2 open, after the load";
  rig.Click("obj_library2_book2_close", 1.5);
  EXPECT_EQ(z(2), 2.0) << "book 2 put back";
}

// The zone's frame takes the clicks along its inner rim.
TEST(TheresasRoomTest, ItemsByTheZonesEdgesTakeTheirClickThroughTheFrame) {
  RoomChapterRig rig{TheresasRoomSetup()};
  rig.Enter();
  rig.OpenZone("map2");
  EXPECT_TRUE(rig.Click("spr_map2_cordofblinds", 1.5));
  EXPECT_TRUE(rig.Has("inv_cordofblinds"));
  rig.CloseZone();
  rig.OpenZone("library2");
  EXPECT_TRUE(rig.Click("spr_library2_collect2", 2.0));
  EXPECT_TRUE(rig.IsDone("get_collect2_obj_9"));
  rig.CloseZone();
  rig.Give({"inv_choppingknife"});
  rig.OpenZone("underfloorboard");
  rig.Drop("inv_choppingknife", "obj_underfloorboard_use_choppingknife", 3.0);
  // One short name serves for both ends: pharmacistsseal gives spr_underfloorboard_pharmacistsseal
  // to click and inv_pharmacistsseal to find in the inventory.
  for (const char* item : {"pharmacistsseal", "ipdiaryofcare"}) {
    EXPECT_TRUE(rig.Click(std::string("spr_underfloorboard_") + item, 1.5)) << item;
    EXPECT_TRUE(rig.Has(std::string("inv_") + item)) << item;
  }
}

TEST(TheresasRoomTest, UnderTheExpeditionTheRoomPlaysNothingOfItsOwn) {
  RoomChapterRig rig{TheresasRoomSetup()};
  rig.NewProfile();
  rig.Launch("exp");
  // Waits as long as the zoom would last, so one started by mistake would have left its sound and
  // its mark by now.
  rig.Wait(testing_support::kKeeperHouse);
  EXPECT_EQ(rig.journal().With({"rm_expedition.LoadHandlers"}).size(), 1u);
  EXPECT_FALSE(rig.IsDone("opn_theresasroom"));
  EXPECT_FALSE(rig.IsDone("see_animkeeperhouse"));
  EXPECT_EQ(rig.Sounds("aud_see_animkeeperhouse"), 0);
}

// In the story the player closes book 3 after taking the coordinates. Here the same click also
// puts the book away, and its close area is left taking no clicks.
TEST(TheresasRoomTest, UnderTheExpeditionTheCoordinatesPutBookThreeAway) {
  RoomChapterRig rig{TheresasRoomSetup()};
  rig.NewProfile();
  rig.Launch("exp");
  rig.Did({"clk_book_3"});
  rig.OpenZone("library2");
  // Book 3 must first be shown open, otherwise its alpha of 0 after the click would prove nothing.
  ASSERT_EQ(rig.Alpha("anm_library2_func_open_book3_2"), 1.0);
  rig.Click("spr_library2_mapcoordinates", 2.0);
  EXPECT_EQ(rig.Entry("get_bolts").done, 1) << "in the expedition's progress";
  EXPECT_EQ(rig.Alpha("anm_library2_func_open_book3_2"), 0.0);
  EXPECT_FALSE(rig.Takes("obj_library2_book3_close"));
}

}  // namespace
