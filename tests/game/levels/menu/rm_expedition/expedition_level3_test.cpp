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

// What shows a step that broke: an unset hub entry, an unknown action or a
// missing object.
constexpr const char* kFaults[] = {"is not set", "actions: no action '", "no object '",
                                   "no item object '", "has no progress entry"};

class ExpeditionLevel3Test : public testing::Test {
 protected:
  ExpeditionLevel3Test() {
    menu.rig().Save(StoryWon());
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
  // A visit leaves of the room's gates the strip alone, with the zones that
  // still hold a collectible, and writes its events done, but for the
  // collectibles still to be found.
  void ExpectFinished(const Card& card) {
    const std::string room = card.room;
    ASSERT_EQ(OnScreen(), room);
    EXPECT_EQ(menu.rig().LogCount("rm_expedition: "), 0);
    for (const std::string& line : menu.rig().platform().log().Lines())
      for (const char* fault : kFaults)
        EXPECT_TRUE(line.find(fault) == std::string::npos) << line;
    std::vector<std::string> open = card.open_zones;
    open.push_back(Strip(room));
    EXPECT_THAT(Scene().ChildNames(Gates(room)), testing::UnorderedElementsAreArray(open));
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
