// Every use row of chapter 1's rooms, read from its walkthrough file: from a
// saved game where the item is held but one of the row's prerequisites is
// not done, the item dropped on its place (and on its zone's gate) is
// refused by the room and flies back to the bar.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/levels/level1/level1_table.h"
#include "game/shared/hubs.h"
#include "support/chapter/chapter_rig.h"
#include "support/chapter/saved_game.h"

namespace {

using testing_support::ChapterRig;
using testing_support::SavedPoint;

struct EarlyUse {
  std::string event;
  std::string room;
  std::size_t index = 0;
  // The prerequisites to try leaving undone, those that are no pick-up first.
  std::vector<std::string> undone = {};
};

std::vector<EarlyUse> UseRowsOf(const std::string& room) {
  ChapterRig reader(game::level1::Level1Spec());
  const std::vector<game::ProgressRow> rows = testing_support::ChapterRows(reader);
  std::vector<EarlyUse> out;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const game::ProgressRow& row = rows[i];
    if (!row.event.starts_with("use_") || row.place != room) continue;
    EarlyUse use{.event = row.event, .room = room, .index = i};
    // Its own pick-up gives the item: without it nothing is held.
    const std::string own = "get_" + row.event.substr(4);
    for (bool gets : {false, true})
      for (const std::string& p : row.prerequisites)
        if (!p.empty() && p != own && p.starts_with("get_") == gets) use.undone.push_back(p);
    out.push_back(std::move(use));
  }
  return out;
}

bool Settled(ChapterRig& rig, const std::string& item) {
  auto* bar = rig.world().FindAs<game::InventoryWidget>(game::InventoryWidget::kName);
  return bar && bar->FlightsUnderWay() == 0 && rig.Has(item);
}

// The zone of the use, opened by its gate when the gate takes a click, and
// otherwise straight away: the place is asked either way.
void OpenZoneOf(ChapterRig& rig, const game::HintRecord& hint) {
  if (!hint.zz) return;
  if (!hint.zz_gate || !rig.platform().Click(*hint.zz_gate)) rig.GotoSubRoom(*hint.zz);
  rig.Wait(3.0);
}

// Plays one case; false when the item is not held without `undone`.
bool RefusedWithout(const EarlyUse& use, const std::string& undone) {
  ChapterRig rig(game::level1::Level1Spec());
  const std::vector<game::ProgressRow> rows = testing_support::ChapterRows(rig);
  const SavedPoint point{
      .room = use.room, .before = use.index, .undone = testing_support::FollowersOf(rows, undone)};
  testing_support::StartSavedGame(rig, use.room, testing_support::DoneAt(rows, point));
  EXPECT_TRUE(testing_support::WaitInputFree(rig));
  const std::optional<game::HintRecord> hint = rig.hubs().common_impl.FindHintRecord(use.event);
  if (!hint || !hint->inv_obj || !hint->use_place) {
    ADD_FAILURE() << "no use record";
    return true;
  }
  const std::string item = *hint->inv_obj;
  if (!rig.Has(item)) return false;
  EXPECT_EQ(rig.hubs().common.GetCurrentRoom().value_or(""), use.room);
  OpenZoneOf(rig, *hint);
  EXPECT_TRUE(rig.Drop(item, *hint->use_place, 3.0)) << "no place " << *hint->use_place;
  EXPECT_FALSE(rig.IsDone(use.event)) << "taken on its place";
  EXPECT_TRUE(Settled(rig, item)) << "the item is not back in the bar";
  EXPECT_TRUE(rig.InputFree());
  if (hint->zz && hint->zz_gate && rig.scene().Exists(*hint->zz_gate)) {
    rig.Run([&] { rig.hubs().common.CloseSubRoom(); });
    rig.Wait(2.0);
    rig.Drop(item, *hint->zz_gate, 3.0);
    EXPECT_FALSE(rig.hubs().common.GetCurrentSubRoom().has_value()) << "the gate opened its zone";
    EXPECT_TRUE(Settled(rig, item)) << "the item is not back in the bar after the gate";
  }
  EXPECT_FALSE(rig.IsDone(use.event));
  return true;
}

class Level1EarlyUseTest : public ::testing::TestWithParam<const char*> {};

// A row whose item comes only with all its prerequisites has no early case
// (the corridor has none).
TEST_P(Level1EarlyUseTest, IsRefusedAndTheItemFliesBack) {
  std::string played;
  for (const EarlyUse& use : UseRowsOf(GetParam())) {
    for (const std::string& undone : use.undone) {
      SCOPED_TRACE(use.event + " without " + undone);
      if (!RefusedWithout(use, undone)) continue;
      played += use.event + " ";
      break;
    }
  }
  RecordProperty("played", played);
}

INSTANTIATE_TEST_SUITE_P(Rooms, Level1EarlyUseTest,
                         ::testing::Values("rm_mediumsstudy", "rm_abandonedhall",
                                           "rm_castlekitchen", "rm_spiritsroom",
                                           "rm_basementcorridor", "rm_torturechamber"));

}  // namespace
