// The expedition over the catalogue's chapters, on the profile a won story
// and a won bonus chapter leave but for the piece and the item a chapter's
// row leaves unfound: every card on its page, wrapping round past the last;
// each chapter's cards showing its rooms with their icons greyed only for
// what was found; and a visit to each of its rooms, shown finished behind
// the strip with no fault in the log, the zones that still hold a
// collectible left open.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/levels/menu/rm_expedition/expedition_names.h"
#include "support/menu/replay_plays.h"
#include "support/menu/won_game_expedition.h"

namespace game::expedition {
namespace {

using platform::Num;
using platform::Value;
using testing_support::ExpeditionCard;

bool Unfound(const testing_support::ChapterMenuRow& row, const std::string& event) {
  return std::find(row.never_found.begin(), row.never_found.end(), event) != row.never_found.end();
}

using ExpeditionChaptersRig = testing_support::WonGameExpedition;

TEST(ExpeditionPagesTest, EveryCardStandsOnItsPageAndPastTheLastTheArrowComesRoundToTheFirst) {
  ExpeditionChaptersRig rig({});
  const int cards = testing_support::ExpeditionCardCount();
  ASSERT_GT(cards, 0);
  for (int card = 1; card <= cards; ++card) {
    SCOPED_TRACE(card);
    const int slot = rig.TurnTo(card);
    EXPECT_EQ(rig.Page(), (card - 1) / kSlots + 1);
    EXPECT_EQ(rig.Get(PieceGroup(slot), Num::visible), 1.0);
    EXPECT_DOUBLE_EQ(rig.Colour(PieceIcon(slot)), 0.4) << "every piece was found";
  }
  rig.menu().Click(Button("arrow_right"), 0.5);
  EXPECT_EQ(rig.Page(), 1);
}

class ExpeditionChaptersTest : public testing::TestWithParam<const ChapterSpec*> {
 protected:
  const testing_support::ChapterMenuRow& Row() { return testing_support::MenuRowOf(*GetParam()); }
  int FirstCard() { return testing_support::FirstCardOf(*GetParam()); }
  const std::vector<ExpeditionCard>& Cards() { return Row().expedition_cards; }
};

TEST_P(ExpeditionChaptersTest, ItsCardsShowItsRoomsAndGreyOnlyWhatWasFound) {
  ASSERT_EQ(Cards().size(), testing_support::ExpeditionRoomsOf(*GetParam()).size())
      << "the chapter's row declares every card";
  ExpeditionChaptersRig rig(Row().never_found);
  for (std::size_t k = 0; k < Cards().size(); ++k) {
    const ExpeditionCard& card = Cards()[k];
    SCOPED_TRACE(card.room);
    const int slot = rig.TurnTo(FirstCard() + static_cast<int>(k));
    EXPECT_EQ(rig.Scene().GetParam(LocationPicture(slot), "res"),
              Value(std::string(kCardFolder) + card.room));
    EXPECT_EQ(rig.Get(PieceGroup(slot), Num::visible), 1.0);
    EXPECT_DOUBLE_EQ(rig.Colour(PieceIcon(slot)), Unfound(Row(), card.piece) ? 1.0 : 0.4);
    EXPECT_EQ(rig.Get(ItemGroup(slot), Num::visible), card.item.empty() ? 0.0 : 1.0);
    if (!card.item.empty()) {
      EXPECT_DOUBLE_EQ(rig.Colour(ItemIcon(slot)), Unfound(Row(), card.item) ? 1.0 : 0.4);
    }
  }
}

TEST_P(ExpeditionChaptersTest, EachOfItsRoomsIsShownFinishedWithoutAFault) {
  if (!Row().expedition_unfinished.empty()) GTEST_SKIP() << Row().expedition_unfinished;
  ExpeditionChaptersRig rig(Row().never_found);
  for (std::size_t k = 0; k < Cards().size(); ++k) {
    const ExpeditionCard& card = Cards()[k];
    SCOPED_TRACE(card.room);
    const bool holds = Unfound(Row(), card.piece) || Unfound(Row(), card.item);
    rig.Visit(FirstCard() + static_cast<int>(k));
    rig.ExpectFinished({.room = card.room,
                        .open_zones = holds ? card.zones_holding : std::vector<std::string>{},
                        .left = Row().never_found});
    rig.Back(card.room);
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ExpeditionChaptersTest,
                         testing::ValuesIn(testing_support::ChaptersInPlayOrder()),
                         [](const testing::TestParamInfo<const ChapterSpec*>& info) {
                           return info.param->name;
                         });

}  // namespace
}  // namespace game::expedition
