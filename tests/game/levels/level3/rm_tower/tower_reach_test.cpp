// What the tower offers at the start takes a click through the real hit
// test, in the room and in each zone, near the zone's edges too; every hint
// record of its rows names objects its scene data holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level3/rm_tower/tower_setup.h"
#include "game/shared/hubs.h"
#include "support/room/room_replay.h"

namespace {

using testing_support::RoomChapterRig;
using testing_support::TowerSetup;

TEST(TowerReachTest, EveryStartingPickUpPlaceAndGateTakesAClick) {
  struct Zone {
    std::string zone;  // empty: the room view
    std::vector<std::string> objects;
  };
  const std::vector<Zone> zones = {
      {"", {"gzz_tower_ghostlystone3", "gzz_tower_mediumsbedding", "gzz_tower_mediumsblackboard"}},
      {"ghostlystone3", {"spr_ghostlystone3_scraper3", "obj_ghostlystone3_use_schemeofdangers"}},
      {"mediumsbedding", {"spr_mediumsbedding_innerring", "obj_mediumsbedding_use_scraper3"}},
      {"mediumsblackboard",
       {"spr_mediumsblackboard_ribs", "spr_mediumsblackboard_collect2",
        "obj_mediumsblackboard_use_framepart", "obj_mediumsblackboard_use_chalk3"}},
  };
  RoomChapterRig rig{TowerSetup()};
  rig.Begin();
  for (const Zone& zone : zones) {
    SCOPED_TRACE(zone.zone);
    if (!zone.zone.empty()) rig.OpenZone(zone.zone);
    for (const std::string& object : zone.objects) EXPECT_TRUE(rig.Reachable(object)) << object;
    if (!zone.zone.empty()) rig.CloseZone();
  }
  EXPECT_FALSE(rig.Reachable("gzz_tower_ghostlystaircase3")) << "not before the army";
  EXPECT_FALSE(rig.Reachable("grm_tower_skysquare"));
}

TEST(TowerReachTest, EveryHintRecordNamesObjectsOfTheScene) {
  RoomChapterRig rig{TowerSetup()};
  rig.Begin();
  const std::vector<std::string> events =
      testing_support::RoomRowEvents(rig, "level3", "rm_tower");
  ASSERT_FALSE(events.empty());
  int records = 0;
  for (const std::string& event : events) {
    const auto hint = rig.hubs().common_impl.FindHintRecord(event);
    if (!hint || hint->room != "rm_tower") continue;
    ++records;
    SCOPED_TRACE(event);
    for (const std::optional<std::string>& name :
         {hint->get_obj, hint->use_place, hint->clk_obj, hint->clk_place, hint->zz_gate})
      if (name && !name->empty()) {
        EXPECT_TRUE(rig.Exists(*name)) << *name;
      }
  }
  EXPECT_GE(records, 25);
}

}  // namespace
