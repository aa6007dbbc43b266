// The expedition with chapters 1 to 3 in the build, after the story was
// won: cards 13 to 18 with their icons greyed by what was collected, and a
// visit to each of chapter 3's six rooms, each shown finished behind the
// strip with nothing of the story played again and no fault in the log; in
// the tower the swap game counts solved, the bar keeps its items and the
// blackboard keeps its gate for the piece left in it, to be picked up.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level1/level1_table.h"
#include "game/levels/level2/level2_table.h"
#include "game/levels/level3/level3_table.h"
#include "game/levels/menu/rm_expedition/expedition_names.h"
#include "game/levels/menu/rm_expedition/expedition_room.h"
#include "game/shared/hubs.h"
#include "support/menu/chapters_menu_setup.h"
#include "support/menu/expedition_visits.h"

namespace game::expedition::chapter3 {
namespace {

using platform::Num;
using platform::Value;
using testing_support::ChaptersMenuSetup;
using testing_support::ChapterTables;
using testing_support::MenuWorldRig;

// The tower's piece and the medium's room's item were never found.
constexpr const char* kPieceLeft = "get_collect2_obj_17";
constexpr const char* kItemLeft = "get_collect_item_3_3";
constexpr int kFirstCard = 13;

ProfileRecord StoryWon() {
  ProfileRecord record;
  record.currentprogress = "std";
  ProgressSet& story = record.progress["std"];
  story.common.chapter = "level3";
  story.common.currentroom = "rm_skysquare";
  story.common.gamewin = true;
  for (const char* event : {"end_level1", "get_collect_item_3_1", "get_collect_item_3_2",
                            "win_ghostlystone3", "see_outro3"})
    story.events[event].done = 1;
  Value pieces = Value::object();
  for (int n = 1; n <= 18; ++n)
    if (n != 17) pieces["get_collect2_obj_" + std::to_string(n)] = Value{{"done", true}};
  record.collectibles2 = pieces;
  record.collect = Value{{"objects_name", Value::array({"3_1", "3_2"})}};
  return record;
}

struct Card {
  const char* room;
  bool piece_found;
  const char* item;  // nullptr: the room has no collectible item
  bool item_found;
  // The zones a visit leaves open: they still hold a collectible.
  std::vector<std::string> open_zones;
};

// Cards 13 to 18: the fifth and sixth pages.
const std::vector<Card>& ChapterThreeCards() {
  static const std::vector<Card> cards = {
      {"rm_castlewall", true, nullptr, false, {}},
      {"rm_plunderershall", true, "get_collect_item_3_1", true, {}},
      {"rm_rheasroom", true, "get_collect_item_3_2", true, {}},
      {"rm_mediumsroom3", true, kItemLeft, false, {}},
      {"rm_tower", false, nullptr, false, {"gzz_tower_mediumsblackboard"}},
      {"rm_skysquare", true, nullptr, false, {}},
  };
  return cards;
}

class ExpeditionLevel3Test : public testing::Test, public testing_support::ExpeditionVisits {
 protected:
  ExpeditionLevel3Test() : ExpeditionVisits(menu) {
    menu.rig().Save(StoryWon());
    menu.Boot();
    menu.Enter("rm_expedition");
  }

  bool Exists(const std::string& object) { return Scene().Exists(object); }
  ProgressEntry& Exp(const std::string& event) {
    return menu.world().record().progress["exp"].events[event];
  }
  void ExpectFinished(const Card& card) {
    ExpeditionVisits::ExpectFinished(
        {.room = card.room, .open_zones = card.open_zones, .left = {kPieceLeft, kItemLeft}});
  }

  MenuWorldRig menu{ChaptersMenuSetup(
      ChapterTables{&level1::Level1Spec(), &level2::Level2Spec(), &level3::Level3Spec()},
      {"rm_expedition", "rm_mysteryroom"})};
};

TEST_F(ExpeditionLevel3Test, CardsThirteenToEighteenShowTheRoomsAndGreyWhatWasCollected) {
  for (std::size_t k = 0; k < ChapterThreeCards().size(); ++k) {
    const Card& card = ChapterThreeCards()[k];
    SCOPED_TRACE(card.room);
    const int slot = TurnTo(static_cast<int>(k) + kFirstCard);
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

TEST_F(ExpeditionLevel3Test, EachRoomIsShownFinishedWithoutAFault) {
  for (std::size_t k = 0; k < ChapterThreeCards().size(); ++k) {
    const Card& card = ChapterThreeCards()[k];
    SCOPED_TRACE(card.room);
    Visit(static_cast<int>(k) + kFirstCard);
    ExpectFinished(card);
    Back(card.room);
  }
}

TEST_F(ExpeditionLevel3Test, TheTowerKeepsTheBarAndTheBlackboardsGateUntilItsPieceIsTaken) {
  const std::vector<std::string> items = menu.rig().Items();
  Visit(17);
  ExpectFinished(ChapterThreeCards()[4]);
  EXPECT_EQ(menu.rig().Items(), items);
  EXPECT_EQ(Exp("win_ghostlystone3").done, 1) << "the swap game counts solved";
  ASSERT_TRUE(menu.Click("gzz_tower_mediumsblackboard", 2.0));
  ASSERT_TRUE(Exists("spr_mediumsblackboard_collect2"));
  ASSERT_TRUE(menu.Click("spr_mediumsblackboard_collect2", 3.0));
  EXPECT_TRUE(PieceRecorded(kPieceLeft));
  EXPECT_EQ(menu.world().record().progress["std"].events.count(kPieceLeft), 0u)
      << "the story's progress is not the replay's";
  EXPECT_EQ(menu.rig().Items(), items);
  EXPECT_FALSE(Exists("gzz_tower_mediumsblackboard")) << "its zone is complete now";
}

}  // namespace
}  // namespace game::expedition::chapter3
