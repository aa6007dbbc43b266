// The expedition with chapters 1 and 2 in the build, after a story saved at
// chapter 2's end: cards 7 to 12 with their icons greyed by what was
// collected, and a visit to each of chapter 2's six rooms, each shown
// finished behind the strip, with the zones that close only in a replay
// closed, nothing of the story played again and a piece left behind lying
// where it was, to be picked up.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/levels/level1/level1_table.h"
#include "game/levels/level2/level2_table.h"
#include "game/levels/level2/rm_pharmacy/pharmacy.h"
#include "game/levels/menu/rm_expedition/expedition_names.h"
#include "game/levels/menu/rm_expedition/expedition_room.h"
#include "game/shared/hubs.h"
#include "support/menu/chapters_menu_setup.h"

namespace game::expedition {
namespace {

using platform::Num;
using platform::Value;
using testing_support::ChapterTables;
using testing_support::ChaptersMenuSetup;
using testing_support::MenuWorldRig;

// Theresa's room's piece and the tree house's item were never found.
constexpr const char* kPieceLeft = "get_collect2_obj_9";
constexpr const char* kItemLeft = "get_collect_item_2_2";

ProfileRecord StorySavedAtChapterTwosEnd() {
  ProfileRecord record;
  record.currentprogress = "std";
  ProgressSet& story = record.progress["std"];
  story.common.currentroom = "rm_treehouse";
  for (const char* event : {"end_level1", "get_collect_item_2_1", "get_collect_item_2_3"})
    story.events[event].done = 1;
  Value pieces = Value::object();
  for (int n = 1; n <= 12; ++n)
    if (n != 9) pieces["get_collect2_obj_" + std::to_string(n)] = Value{{"done", true}};
  record.collectibles2 = pieces;
  record.collect = Value{{"objects_name", Value::array({"2_1", "2_3"})}};
  return record;
}

struct Card {
  const char* room;
  bool piece_found;
  const char* item;  // nullptr: the room has no collectible item
  bool item_found;
};

// Cards 7 to 12: the third and fourth pages.
const std::vector<Card> kChapterTwoCards = {
    {"rm_villagesquare", true, nullptr, false},
    {"rm_pharmacy", true, nullptr, false},
    {"rm_theresasroom", false, "get_collect_item_2_1", true},
    {"rm_forest2", true, nullptr, false},
    {"rm_crypt2", true, "get_collect_item_2_3", true},
    {"rm_treehouse", true, kItemLeft, false},
};

class ExpeditionLevel2Test : public testing::Test {
 protected:
  ExpeditionLevel2Test() {
    menu.rig().Save(StorySavedAtChapterTwosEnd());
    menu.Boot();
    menu.Enter("rm_expedition");
  }

  // The card's page made current by the right arrow; its slot on the page.
  int TurnTo(int card) {
    const int page = (card - 1) / kSlots + 1;
    for (int turns = 0; turns < 8 && menu.world().record().expedition->current_page != page;
         ++turns)
      menu.Click(Button("arrow_right"), 0.5);
    return (card - 1) % kSlots + 1;
  }
  void Visit(int card) { menu.Click(Location(TurnTo(card)), 3.0); }
  void Back(const std::string& room) {
    menu.Click(Strip(room), 3.0);
    EXPECT_EQ(OnScreen(), "rm_expedition");
  }
  std::string OnScreen() { return menu.rig().room().GetCurrent(); }
  platform::SceneGraph& Scene() { return menu.rig().scene(); }
  double Colour(const std::string& icon) { return Scene().GetNum(icon, Num::color_r); }
  bool Exists(const std::string& object) { return Scene().Exists(object); }
  double Get(const std::string& object, Num num) { return Scene().GetNum(object, num); }
  ProgressEntry& Exp(const std::string& event) {
    return menu.world().record().progress["exp"].events[event];
  }
  const std::vector<std::string>& EventsOf(const std::string& room) {
    static const std::vector<std::string> none;
    const auto* expedition = menu.world().FindAs<ExpeditionRoom>("rm_expedition");
    if (!expedition) return none;
    const auto it = expedition->Events().find(room);
    return it == expedition->Events().end() ? none : it->second;
  }
  bool PieceRecorded(const std::string& event) {
    const auto& pieces = menu.world().record().collectibles2;
    return pieces && (*pieces)[event]["done"] == Value(true);
  }
  // A visit leaves of the room's gates the strip alone, with the zone that
  // still holds a collectible, and writes its events done, but for the
  // collectibles still to be found; events no handler of the room answers
  // are not written.
  void ExpectFinished(const std::string& room, std::vector<std::string> open_zones = {}) {
    ASSERT_EQ(OnScreen(), room);
    EXPECT_EQ(menu.rig().LogCount("rm_expedition: "), 0);
    open_zones.push_back(Strip(room));
    EXPECT_THAT(Scene().ChildNames(Gates(room)), testing::UnorderedElementsAreArray(open_zones));
    const auto& written = menu.world().record().progress["exp"].events;
    std::size_t replayed = 0;
    for (const std::string& event : EventsOf(room)) {
      const auto it = written.find(event);
      if (it == written.end()) continue;
      const bool left = event == kPieceLeft || event == kItemLeft;
      EXPECT_EQ(it->second.done, left ? 0 : 1) << event;
      replayed += left ? 0 : 1;
    }
    EXPECT_GE(replayed, EventsOf(room).size() / 2) << "most of the room's events are replayed";
  }

  void ExpectNoForestVideo() {
    for (int k = 0; k < 6; ++k) {
      EXPECT_FALSE(menu.platform().videos().IsPlaying("vid_theresasroom_totheforest")) << k;
      menu.rig().Wait(2.0);
    }
    EXPECT_EQ(OnScreen(), "rm_theresasroom");
  }

  MenuWorldRig menu{ChaptersMenuSetup(ChapterTables{&level1::Level1Spec(), &level2::Level2Spec()},
                                      {"rm_expedition", "rm_mysteryroom"})};
};

TEST_F(ExpeditionLevel2Test, CardsSevenToTwelveShowTheRoomsAndGreyWhatWasCollected) {
  for (std::size_t k = 0; k < kChapterTwoCards.size(); ++k) {
    const Card& card = kChapterTwoCards[k];
    SCOPED_TRACE(card.room);
    const int slot = TurnTo(static_cast<int>(k) + 7);
    EXPECT_EQ(Scene().GetParam(LocationPicture(slot), "res"),
              Value(std::string(kCardFolder) + card.room));
    EXPECT_EQ(Get(PieceGroup(slot), Num::visible), 1.0);
    EXPECT_DOUBLE_EQ(Colour(PieceIcon(slot)), card.piece_found ? 0.4 : 1.0);
    EXPECT_EQ(Get(ItemGroup(slot), Num::visible), card.item ? 1.0 : 0.0);
    if (card.item) {
      EXPECT_DOUBLE_EQ(Colour(ItemIcon(slot)), card.item_found ? 0.4 : 1.0);
    }
  }
}

TEST_F(ExpeditionLevel2Test, TheSquaresWindowClosesInTheReplay) {
  Visit(7);
  ExpectFinished("rm_villagesquare");
  EXPECT_FALSE(Exists("gzz_villagesquare_headmanswindow"));
  Back("rm_villagesquare");
}

TEST_F(ExpeditionLevel2Test, ThePharmacysFridgeStaysClosedAndItsSheetTakesNoInput) {
  Visit(8);
  ExpectFinished("rm_pharmacy");
  EXPECT_EQ(Get(level2::Pharmacy::kFridgeGate, Num::input), 0.0);
  EXPECT_FALSE(menu.Click(level2::Pharmacy::kFridgeGate, 2.0));
  EXPECT_EQ(OnScreen(), "rm_pharmacy");
  EXPECT_EQ(Get(level2::Pharmacy::kNote, Num::input), 0.0);
  Back("rm_pharmacy");
}

TEST_F(ExpeditionLevel2Test, TheresasRoomPlaysNoForestVideoAndItsMissedPieceIsPickedUp) {
  Visit(9);
  ExpectFinished("rm_theresasroom", {"gzz_theresasroom_library2"});
  ExpectNoForestVideo();
  // A second visit finds the map's win written by the first.
  Back("rm_theresasroom");
  Visit(9);
  ASSERT_EQ(OnScreen(), "rm_theresasroom");
  EXPECT_EQ(Exp("win_map2").done, 1);
  ExpectNoForestVideo();
  // The library keeps its gate for the piece, which lies in it.
  ASSERT_TRUE(menu.Click("gzz_theresasroom_library2", 2.0));
  ASSERT_TRUE(Exists("spr_library2_collect2"));
  EXPECT_EQ(Get("spr_library2_collect2", Num::visible), 1.0);
  ASSERT_TRUE(menu.Click("spr_library2_collect2", 3.0));
  EXPECT_TRUE(PieceRecorded(kPieceLeft));
  EXPECT_FALSE(Exists("gzz_theresasroom_library2")) << "its zone is complete now";
  EXPECT_EQ(menu.world().record().progress["std"].events.count(kPieceLeft), 0u)
      << "the story's progress is not the replay's";
}

TEST_F(ExpeditionLevel2Test, TheForestIsShownFinished) {
  Visit(10);
  ExpectFinished("rm_forest2");
  Back("rm_forest2");
}

TEST_F(ExpeditionLevel2Test, TheCryptsWindowClosesAndItsSarcophagusShowsAllFourSigns) {
  Visit(11);
  ExpectFinished("rm_crypt2");
  EXPECT_FALSE(Exists("gzz_crypt2_stainedglass2"));
  for (int n = 1; n <= 4; ++n)
    EXPECT_EQ(Get("spr_sarcophagus_sign_" + std::to_string(n), Num::alp), 1.0) << n;
  Back("rm_crypt2");
}

TEST_F(ExpeditionLevel2Test, TheTreeHousesSleepingPlaceClosesInTheReplay) {
  Visit(12);
  ExpectFinished("rm_treehouse");
  EXPECT_FALSE(Exists("gzz_treehouse_sleepingplace2"));
  EXPECT_EQ(menu.rig().Sounds("aud_outro_voc"), 0);
  EXPECT_TRUE(Exists("spr_treehouse_collect")) << "the item not found yet stays";
  Back("rm_treehouse");
}

}  // namespace
}  // namespace game::expedition
