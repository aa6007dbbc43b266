// The smart hint search over the fixture chapter: small walkthroughs of
// progress and scene state, each with the step it must answer, and the same
// answers from tables rebuilt after a reload.
#include <gtest/gtest.h>

#include <functional>

#include "game/shared/hubs.h"
#include "support/hud/places_rig.h"

namespace {

using testing_support::PlacesRig;

// One walkthrough: play changes progress and scene on a rig whose tables are already built, and
// nearest is the step the search must then give, empty when none is left.
struct Walk {
  const char* name;
  std::function<void(PlacesRig&)> play;
  std::optional<std::string> nearest;
};

void Fire(PlacesRig& r, std::initializer_list<const char*> events) {
  for (const char* e : events) r.rig.Fire(e);
}

const std::vector<Walk>& Walks() {
  static const std::vector<Walk> walks = {
      {"the room's own step first", [](PlacesRig&) {}, "get_key"},
      {"a room step beats an earlier zone step", [](PlacesRig& r) { Fire(r, {"get_key"}); },
       "get_vase"},
      {"among the zones the earliest step wins",
       [](PlacesRig& r) {
         // Each walk gets a rig of its own, so it has to repeat the progress it builds on.
         Fire(r, {"get_key"});
         // Switching off the vase's input makes get_vase unavailable. The room has no step left to
         // offer, so the zones are searched.
         r.SetInput("spr_hall_vase", false);
       },
       "get_letter"},
      {"a zone behind a closed gate is skipped",
       [](PlacesRig& r) {
         Fire(r, {"get_key"});
         r.SetInput("spr_hall_vase", false);
         // The letter itself still takes input, but the way to it is closed, which leaves the coin
         // in the other zone.
         r.SetInput("gzz_hall_cabinet", false);
       },
       "get_coin"},
      {"a started click step counts without its place",
       [](PlacesRig& r) {
         Fire(r, {"get_key"});
         r.SetInput("spr_hall_vase", false);
         r.SetInput("spr_cabinet_letter", false);
         r.SetInput("spr_drawer_coin", false);
         // The vase, letter and coin are all switched off, so the started mark is what brings
         // opn_cabinet up.
         r.rig.Run([&] { r.rig.hubs().cmn.SetEventStart("opn_cabinet"); });
       },
       "opn_cabinet"},
      {"nothing to do here",
       [](PlacesRig& r) {
         // These five finish the hall and its zones. The study still has its win step, but this
         // search does not go there.
         Fire(r, {"get_key", "get_vase", "opn_cabinet", "get_letter", "get_coin"});
       },
       std::nullopt},
  };
  return walks;
}

TEST(LdSmartHint, EachWalkAnswersItsStepAndAReloadGivesTheSame) {
  for (const Walk& walk : Walks()) {
    SCOPED_TRACE(walk.name);
    PlacesRig r;
    r.BuildTables();
    walk.play(r);
    EXPECT_EQ(r.Nearest(), walk.nearest);
    // Progress alone rebuilds the tables (scene state is the scene's own).
    r.rig.Run([&] { r.toolkit().smart_hint().SmartHint_Refresh(); });
    std::vector<std::string> refreshed;
    for (const auto& [place, steps] : r.toolkit().smart_hint_tables().smart_hint)
      refreshed.push_back(place + ":" + std::to_string(steps.size()));
    r.Reload();
    r.BuildTables();
    std::vector<std::string> rebuilt;
    for (const auto& [place, steps] : r.toolkit().smart_hint_tables().smart_hint)
      rebuilt.push_back(place + ":" + std::to_string(steps.size()));
    EXPECT_EQ(rebuilt, refreshed);
    // Played again because what SetInput changed belongs to the scene and does not come back with
    // progress.
    walk.play(r);
    EXPECT_EQ(r.Nearest(), walk.nearest);
  }
}

TEST(LdSmartHint, DoneStepsLeaveTheFrontOfTheirLists) {
  PlacesRig r;
  r.BuildTables();
  // Held by reference, so the checks below see the lists change as the searches run.
  const auto& tables = r.toolkit().smart_hint_tables();
  EXPECT_EQ(tables.smart_hint.at("zz_cabinet").size(), 2u);
  r.rig.Fire("opn_cabinet");
  // Firing an event leaves the list alone; the next search is what drops finished steps from its
  // front, so the length is still 2 here.
  EXPECT_EQ(tables.smart_hint.at("zz_cabinet").size(), 2u);
  r.Nearest();
  EXPECT_EQ(tables.smart_hint.at("zz_cabinet"), std::vector<std::string>{"get_letter"});
  r.rig.Fire("get_letter");
  r.Nearest();
  // When its last step goes, the place is removed altogether, not kept with an empty list. The
  // full table still has both steps.
  EXPECT_FALSE(tables.smart_hint.contains("zz_cabinet"));
  EXPECT_EQ(tables.smart_hint_full.at("zz_cabinet").size(), 2u);
  EXPECT_EQ(tables.smart_hint_prg_id.at("get_coin"), 4);
}

TEST(LdSmartHint, TheCrossRoomSearchFindsTheStudysSceneBehindAnOpenGate) {
  PlacesRig r;
  r.BuildTables();
  // Uses up the hall and its zones, so an answer can come only from another room.
  Fire(r, {"get_key", "get_vase", "opn_cabinet", "get_letter", "get_coin"});
  auto& search = r.toolkit().smart_hint();
  std::optional<std::string> answer;
  r.rig.Run([&] { answer = search.SmartHint_GetNearestPrg_Full({}); });
  // The scene's only pending step is its win step, its gate is open.
  EXPECT_EQ(answer, "win_desk");
  EXPECT_EQ(search.SmartHint_GetConnectedActiveRooms("rm_hall", ""),
            std::vector<std::string>{"rm_study"});
  EXPECT_EQ(search.SmartHint_GetConnectedActiveNotOpenedRoom("rm_hall", ""), "rm_study");
  // The study's step is still pending, but its gate was the way in, so closing it leaves the
  // search without an answer.
  r.SetInput("grm_hall_study", false);
  r.rig.Run([&] { answer = search.SmartHint_GetNearestPrg_Full({}); });
  EXPECT_EQ(answer, std::nullopt);
}

TEST(LdSmartHint, TheGateScanAlsoReadsTheRoomsGateGroup) {
  PlacesRig r;
  platform::SceneGraph& scene = r.rig.scene();
  scene.Create(platform::ObjectKind::Obj, "obj_hall_gates", "rm_hall");
  // Moves the gate from the room into the group. The scan must still find it, and lists the room's
  // direct gate ahead of it.
  scene.Attach("grm_hall_study", "obj_hall_gates");
  auto& search = r.toolkit().smart_hint();
  EXPECT_EQ(search.SmartHint_GetObjGates("rm_hall"),
            (std::vector<std::string>{"gzz_hall_cabinet", "grm_hall_study"}));
  r.BuildTables();
  // The room tree is built from the gates too, so the study must keep the hall as its parent after
  // the move.
  EXPECT_EQ(r.ld().Room.Parent("rm_study"), "rm_hall");
}

TEST(LdSmartHint, AUseStepCountsOnlyWhileItsItemSitsInTheBar) {
  PlacesRig r;
  r.BuildTables();
  auto& search = r.toolkit().smart_hint();
  platform::SceneGraph& scene = r.rig.scene();
  // The conditions are met one at a time: first the item merely exists, then it sits in its
  // inventory slot, and last it can be dragged. Just the last state counts as usable.
  scene.Create(platform::ObjectKind::Spr, "inv_letter", platform::roots::kLevel);
  EXPECT_FALSE(search.SmartHint_IsInvItemUsable("inv_letter"));
  scene.Create(platform::ObjectKind::Obj, "obj_int_inventory", platform::roots::kLevel);
  // The slot takes the item's name without its prefix, so inv_letter belongs to
  // hub_int_inventory_letter.
  scene.Create(platform::ObjectKind::Obj, "hub_int_inventory_letter", "obj_int_inventory");
  scene.Attach("inv_letter", "hub_int_inventory_letter");
  EXPECT_FALSE(search.SmartHint_IsInvItemUsable("inv_letter"));
  scene.SetNum("inv_letter", platform::Num::drag, 1.0);
  EXPECT_TRUE(search.SmartHint_IsInvItemUsable("inv_letter"));
}

}  // namespace
