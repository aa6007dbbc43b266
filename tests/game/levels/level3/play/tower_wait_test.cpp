// The climb to the tower closes Rhea's room and the medium's room behind the
// player, so the gloves wait for the cloth of magic that the tower needs: on
// the saved game of a player who explored in another order they are refused
// at the blackthorn, and the hint and the map send the player to Rhea's room.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/interface/int_map_impl/map_look.h"
#include "game/levels/level3/level3_table.h"
#include "game/shared/hubs.h"
#include "support/chapter/hinted_event.h"
#include "support/chapter/chapter_play.h"
#include "support/chapter/saved_game.h"
#include "support/play/play_rig.h"

namespace {

using testing_support::PlayRig;

constexpr const char* kRoom = "rm_mediumsroom3";
constexpr const char* kLeft = "get_clotofmagic";
constexpr const char* kGloves = "use_alpinistsgloves";
constexpr const char* kGlovesPlace = "obj_blackthorn_use_alpinistsgloves";

// Every row before the gloves' use done, but the cloth and the two items
// handed over.
std::vector<std::string> DoneBeforeTheGloves(PlayRig& rig) {
  const std::vector<game::ProgressRow> rows = testing_support::ChapterRows(rig);
  const auto gloves = std::find_if(rows.begin(), rows.end(),
                                   [](const game::ProgressRow& r) { return r.event == kGloves; });
  return testing_support::DoneAt(rows, {.room = kRoom,
                                        .before = static_cast<std::size_t>(gloves - rows.begin()),
                                        .undone = {kLeft, "get_alpinistsgloves", "get_skull"}});
}

bool MapMarksTask(PlayRig& rig, std::string_view room) {
  rig.Run([&] { rig.hubs().common_impl.MapSetTask(); });
  const auto* look = rig.world().FindAs<game::MapLook>(game::MapLook::kName);
  const game::MapRoomState* state = look ? look->Room(room) : nullptr;
  return state && state->activ;
}

void Give(PlayRig& rig, const std::string& item) {
  rig.Run([&] {
    rig.hubs().interface.InventoryItemAdd(item, {.object = std::string()});
    rig.hubs().cmn.SetEventDone("get_" + item.substr(4));
  });
  rig.Wait(1.0);
}

TEST(TowerWaitTest, TheGlovesWaitForTheClothOfMagicAndTheHintLeadsToRheasRoom) {
  PlayRig rig({.chapter = testing_support::ChapterPlaySetup(game::level3::Level3Spec())});
  testing_support::StartSavedGame(rig, kRoom, DoneBeforeTheGloves(rig));
  Give(rig, "inv_alpinistsgloves");
  Give(rig, "inv_skull");
  ASSERT_TRUE(rig.Click("gzz_mediumsroom3_blackthorn"));
  rig.Wait(2.0);
  rig.Drop("inv_alpinistsgloves", kGlovesPlace, 2.0);
  EXPECT_FALSE(rig.IsDone(kGloves));
  EXPECT_TRUE(rig.Has("inv_alpinistsgloves"));

  EXPECT_EQ(testing_support::HintedEvent(rig.world()), std::optional<std::string>(kLeft));
  const std::optional<game::HintRecord> record = rig.hubs().common_impl.FindHintRecord(kLeft);
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->room, "rm_rheasroom");
  EXPECT_TRUE(MapMarksTask(rig, "rheasroom"));
  EXPECT_FALSE(MapMarksTask(rig, "mediumsroom3")) << "nothing left to do here";

  // Back with the cloth, the gloves take the climb.
  Give(rig, "inv_clotofmagic");
  rig.Drop("inv_alpinistsgloves", kGlovesPlace, 2.0);
  EXPECT_TRUE(rig.IsDone(kGloves));
}

}  // namespace
