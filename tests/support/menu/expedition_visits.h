#pragma once
// The expedition's cards visited as a player does, page by page, and what
// a visited room must show: of its gates the strip alone (with the zones
// that still hold a collectible), its events written done but for the
// collectibles still to be found, and no fault in the log.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/menu/rm_expedition/expedition_names.h"
#include "game/levels/menu/rm_expedition/expedition_room.h"
#include "support/menu/menu_world_rig.h"

namespace testing_support {

// What shows a step that broke: an unset hub entry, an unknown action or a
// missing object.
inline constexpr const char* kExpeditionFaults[] = {"is not set", "actions: no action '",
                                                    "no object '", "no item object '",
                                                    "has no progress entry"};

struct FinishedCard {
  std::string room;
  // The zones a visit leaves open: they still hold a collectible.
  std::vector<std::string> open_zones = {};
  // The collectibles never found: their events stay undone.
  std::vector<std::string> left = {};
};

class ExpeditionVisits {
 public:
  explicit ExpeditionVisits(MenuWorldRig& menu) : menu_(menu) {}

  int Page() { return menu_.world().record().expedition->current_page; }
  // The card's page made current by the right arrow; its slot on the page.
  int TurnTo(int card) {
    using game::expedition::kSlots;
    const int page = (card - 1) / kSlots + 1;
    for (int turns = 0; turns < 8 && Page() != page; ++turns)
      menu_.Click(game::expedition::Button("arrow_right"), 0.5);
    return (card - 1) % kSlots + 1;
  }
  void Visit(int card) { menu_.Click(game::expedition::Location(TurnTo(card)), 3.0); }
  void Back(const std::string& room) {
    menu_.Click(game::expedition::Strip(room), 3.0);
    EXPECT_EQ(OnScreen(), "rm_expedition");
  }
  std::string OnScreen() { return menu_.rig().room().GetCurrent(); }
  platform::SceneGraph& Scene() { return menu_.rig().scene(); }
  double Colour(const std::string& icon) { return Scene().GetNum(icon, platform::Num::color_r); }
  double Get(const std::string& object, platform::Num num) { return Scene().GetNum(object, num); }
  bool PieceRecorded(const std::string& event) {
    const auto& pieces = menu_.world().record().collectibles2;
    return pieces && (*pieces)[event]["done"] == platform::Value(true);
  }
  const std::vector<std::string>& EventsOf(const std::string& room) {
    static const std::vector<std::string> none;
    const auto* expedition =
        menu_.world().FindAs<game::expedition::ExpeditionRoom>("rm_expedition");
    if (!expedition) return none;
    const auto it = expedition->Events().find(room);
    return it == expedition->Events().end() ? none : it->second;
  }

  void ExpectFinished(const FinishedCard& card) {
    ASSERT_EQ(OnScreen(), card.room);
    EXPECT_EQ(menu_.rig().LogCount("rm_expedition: "), 0);
    for (const std::string& line : menu_.rig().platform().log().Lines())
      for (const char* fault : kExpeditionFaults)
        EXPECT_TRUE(line.find(fault) == std::string::npos) << line;
    std::vector<std::string> open = card.open_zones;
    open.push_back(game::expedition::Strip(card.room));
    EXPECT_THAT(Scene().ChildNames(game::expedition::Gates(card.room)),
                testing::UnorderedElementsAreArray(open));
    const auto& written = menu_.world().record().progress["exp"].events;
    std::size_t replayed = 0;
    for (const std::string& event : EventsOf(card.room)) {
      const auto it = written.find(event);
      if (it == written.end()) continue;
      const bool left = std::find(card.left.begin(), card.left.end(), event) != card.left.end();
      EXPECT_EQ(it->second.done, left ? 0 : 1) << event;
      replayed += left ? 0 : 1;
    }
    EXPECT_GE(replayed, EventsOf(card.room).size() / 2) << "most of the room's events are replayed";
  }

 private:
  MenuWorldRig& menu_;
};

}  // namespace testing_support
