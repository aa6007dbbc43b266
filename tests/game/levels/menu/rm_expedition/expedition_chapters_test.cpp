// The expedition over the catalogue's chapters and each test chapter in its
// own story, on the profile a won story and a won bonus chapter leave but
// for the piece and the item a chapter's row leaves unfound: every card on
// its page, wrapping round past the last;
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
#include "support/chapter/catalogue_stories.h"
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
using testing_support::CatalogueChapter;
using testing_support::CatalogueStory;

// The story's cards in their order, as its chapters' rows declare them; a
// card its row does not declare holds no collectible.
std::vector<ExpeditionCard> CardsOf(const CatalogueStory& story) {
  std::vector<ExpeditionCard> out;
  for (const ChapterSpec* spec : testing_support::PlayOrderOf(*story.chapters)) {
    const testing_support::ChapterTestRow* row = testing_support::RowIn(story, *spec);
    const std::vector<std::string> rooms = testing_support::ExpeditionRoomsOf(*spec);
    for (std::size_t k = 0; k < rooms.size(); ++k)
      out.push_back(row && k < row->menu.expedition_cards.size()
                        ? row->menu.expedition_cards[k]
                        : ExpeditionCard{.room = rooms[k]});
  }
  return out;
}

class ExpeditionPagesTest : public testing::TestWithParam<CatalogueStory> {};

TEST_P(ExpeditionPagesTest, EveryCardStandsOnItsPageAndPastTheLastTheArrowComesRoundToTheFirst) {
  const testing_support::ChapterTables story = testing_support::PlayOrderOf(*GetParam().chapters);
  ExpeditionChaptersRig rig({}, story);
  const std::vector<ExpeditionCard> cards = CardsOf(GetParam());
  ASSERT_EQ(static_cast<int>(cards.size()), testing_support::ExpeditionCardCount(story));
  ASSERT_FALSE(cards.empty());
  for (int card = 1; card <= static_cast<int>(cards.size()); ++card) {
    SCOPED_TRACE(card);
    const int slot = rig.TurnTo(card);
    EXPECT_EQ(rig.Page(), (card - 1) / kSlots + 1);
    if (cards[static_cast<std::size_t>(card - 1)].piece.empty()) continue;
    EXPECT_EQ(rig.Get(PieceGroup(slot), Num::visible), 1.0);
    EXPECT_DOUBLE_EQ(rig.Colour(PieceIcon(slot)), 0.4) << "every piece was found";
  }
  rig.menu().Click(Button("arrow_right"), 0.5);
  EXPECT_EQ(rig.Page(), 1);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ExpeditionPagesTest,
                         testing::ValuesIn(testing_support::CatalogueStories()),
                         [](const testing::TestParamInfo<CatalogueStory>& info) {
                           return info.param.name;
                         });

class ExpeditionChaptersTest : public testing::TestWithParam<CatalogueChapter> {
 protected:
  const ChapterSpec& Spec() { return *GetParam().spec; }
  testing_support::ChapterTables Story() { return testing_support::StoryChaptersOf(GetParam()); }
  const testing_support::ChapterMenuRow& Row() { return testing_support::MenuRowOf(Spec()); }
  int FirstCard() { return testing_support::FirstCardOf(Spec(), Story()); }
  const std::vector<ExpeditionCard>& Cards() { return Row().expedition_cards; }
};

TEST_P(ExpeditionChaptersTest, ItsCardsShowItsRoomsAndGreyOnlyWhatWasFound) {
  ASSERT_EQ(Cards().size(), testing_support::ExpeditionRoomsOf(Spec()).size())
      << "the chapter's row declares every card";
  ExpeditionChaptersRig rig(Row().never_found, Story());
  for (std::size_t k = 0; k < Cards().size(); ++k) {
    const ExpeditionCard& card = Cards()[k];
    SCOPED_TRACE(card.room);
    const int slot = rig.TurnTo(FirstCard() + static_cast<int>(k));
    EXPECT_EQ(rig.Scene().GetParam(LocationPicture(slot), "res"),
              Value(std::string(kCardFolder) + card.room));
    EXPECT_EQ(rig.Get(PieceGroup(slot), Num::visible), card.piece.empty() ? 0.0 : 1.0);
    if (!card.piece.empty()) {
      EXPECT_DOUBLE_EQ(rig.Colour(PieceIcon(slot)), Unfound(Row(), card.piece) ? 1.0 : 0.4);
    }
    EXPECT_EQ(rig.Get(ItemGroup(slot), Num::visible), card.item.empty() ? 0.0 : 1.0);
    if (!card.item.empty()) {
      EXPECT_DOUBLE_EQ(rig.Colour(ItemIcon(slot)), Unfound(Row(), card.item) ? 1.0 : 0.4);
    }
  }
}

TEST_P(ExpeditionChaptersTest, EachOfItsRoomsIsShownFinishedWithoutAFault) {
  if (!Row().expedition_unfinished.empty()) GTEST_SKIP() << Row().expedition_unfinished;
  ExpeditionChaptersRig rig(Row().never_found, Story());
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
                         testing::ValuesIn(testing_support::MenuTestChapters()),
                         [](const testing::TestParamInfo<CatalogueChapter>& info) {
                           return testing_support::CatalogueChapterName(info.param);
                         });

}  // namespace
}  // namespace game::expedition
