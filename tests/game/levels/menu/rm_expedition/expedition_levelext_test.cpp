// The expedition over the whole game, on the profile a won story and a won
// bonus chapter leave but for one piece and one item never found: 24 cards
// on eight pages with their icons greyed only for what was found, and a
// visit to each of the bonus chapter's six cards, each room shown finished
// behind the strip with no fault in the log; the hideout keeps the oven's
// zone for its piece, which closes once the piece is picked up.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/menu/rm_expedition/expedition_names.h"
#include "game/levels/menu/rm_expedition/expedition_room.h"
#include "game/levels/menu/whole_game_record.h"
#include "game/shared/hubs.h"
#include "support/menu/chapters_menu_setup.h"
#include "support/menu/expedition_visits.h"

namespace game::expedition::chapterext {
namespace {

using platform::Num;
using platform::Value;
using testing_support::ChaptersMenuSetup;
using testing_support::MenuWorldRig;

// The hideout's piece and the timelessness room's item were never found.
constexpr const char* kPieceLeft = "get_collect2_obj_23";
constexpr const char* kItemLeft = "get_collect_item_4_2";
constexpr int kCards = 24;
constexpr int kFirstBonusCard = 19;

ProfileRecord WholeGameButTwoFinds() {
  ProfileRecord record = testing_support::WholeGameWon();
  for (const char* type : {"std", "ext"}) {
    record.progress[type].events.erase(kPieceLeft);
    record.progress[type].events.erase(kItemLeft);
  }
  record.collectibles2->erase(kPieceLeft);
  (*record.collectibles2)["count"] = 23;
  Value& items = (*record.collect)["objects_name"];
  Value kept = Value::array();
  for (const Value& item : items)
    if (item != Value("4_2")) kept.push_back(item);
  items = kept;
  return record;
}

struct Card {
  const char* room;
  const char* piece;  // its puzzle piece's event
  const char* item;   // nullptr: the room has no collectible item
  // The zones a visit leaves open: they still hold a collectible.
  std::vector<std::string> open_zones;
};

// Cards 19 to 24: the seventh and eighth pages.
const std::vector<Card>& BonusCards() {
  static const std::vector<Card> cards = {
      {"rm_privateroom", "get_collect2_obj_19", nullptr, {}},
      {"rm_stashofancestors", "get_collect2_obj_20", "get_collect_item_4_1", {}},
      {"rm_astralground", "get_collect2_obj_21", nullptr, {}},
      {"rm_timelessness", "get_collect2_obj_22", kItemLeft, {}},
      {"rm_hideout", kPieceLeft, "get_collect_item_4_3", {"gzz_hideout_oven"}},
      {"rm_brokenastralsquare", "get_collect2_obj_24", nullptr, {}},
  };
  return cards;
}

bool Found(const char* event) {
  return event && std::string(event) != kPieceLeft && std::string(event) != kItemLeft;
}

class ExpeditionLevelextTest : public testing::Test, public testing_support::ExpeditionVisits {
 protected:
  ExpeditionLevelextTest() : ExpeditionVisits(menu) {
    menu.rig().Save(WholeGameButTwoFinds());
    menu.Boot();
    menu.Enter("rm_expedition");
  }

  void ExpectFinished(const Card& card) {
    ExpeditionVisits::ExpectFinished(
        {.room = card.room, .open_zones = card.open_zones, .left = {kPieceLeft, kItemLeft}});
  }

  MenuWorldRig menu{
      ChaptersMenuSetup(testing_support::WholeGameChapters(), {"rm_expedition", "rm_mysteryroom"})};
};

TEST_F(ExpeditionLevelextTest, TwentyFourCardsOnEightPagesGreyOnlyWhatWasFound) {
  int pieces = 0;
  for (int card = 1; card <= kCards; ++card) {
    SCOPED_TRACE(card);
    const int slot = TurnTo(card);
    EXPECT_EQ(Page(), (card - 1) / kSlots + 1);
    EXPECT_EQ(Get(PieceGroup(slot), Num::visible), 1.0);
    const bool piece_found = Colour(PieceIcon(slot)) == 0.4;
    pieces += piece_found ? 1 : 0;
    if (card < kFirstBonusCard) {
      EXPECT_TRUE(piece_found) << "the story's pieces were all found";
      continue;
    }
    const Card& bonus = BonusCards()[static_cast<std::size_t>(card - kFirstBonusCard)];
    EXPECT_EQ(Scene().GetParam(LocationPicture(slot), "res"),
              Value(std::string(kCardFolder) + bonus.room));
    EXPECT_DOUBLE_EQ(Colour(PieceIcon(slot)), Found(bonus.piece) ? 0.4 : 1.0);
    EXPECT_EQ(Get(ItemGroup(slot), Num::visible), bonus.item ? 1.0 : 0.0);
    if (bonus.item) {
      EXPECT_DOUBLE_EQ(Colour(ItemIcon(slot)), Found(bonus.item) ? 0.4 : 1.0);
    }
  }
  EXPECT_EQ(pieces, kCards - 1);
  // Past the last page the arrow comes round to the first.
  menu.Click(Button("arrow_right"), 0.5);
  EXPECT_EQ(Page(), 1);
}

TEST_F(ExpeditionLevelextTest, EachBonusRoomIsShownFinishedWithoutAFault) {
  for (std::size_t k = 0; k < BonusCards().size(); ++k) {
    const Card& card = BonusCards()[k];
    SCOPED_TRACE(card.room);
    Visit(static_cast<int>(k) + kFirstBonusCard);
    ExpectFinished(card);
    Back(card.room);
  }
}

TEST_F(ExpeditionLevelextTest, TheHideoutKeepsTheOvensZoneUntilItsPieceIsTaken) {
  const std::vector<std::string> items = menu.rig().Items();
  Visit(23);
  ExpectFinished(BonusCards()[4]);
  EXPECT_EQ(menu.rig().Items(), items);
  ASSERT_TRUE(menu.Click("gzz_hideout_oven", 2.0));
  ASSERT_TRUE(Scene().Exists("spr_oven_collect2"));
  ASSERT_TRUE(menu.Click("spr_oven_collect2", 3.0));
  EXPECT_TRUE(PieceRecorded(kPieceLeft));
  EXPECT_EQ(menu.world().record().progress["ext"].events.count(kPieceLeft), 0u)
      << "the bonus run's progress is not the replay's";
  EXPECT_EQ(menu.rig().Items(), items);
  EXPECT_FALSE(Scene().Exists("gzz_hideout_oven")) << "its zone is complete now";
}

}  // namespace
}  // namespace game::expedition::chapterext
