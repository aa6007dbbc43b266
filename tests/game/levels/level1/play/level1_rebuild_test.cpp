// Each room of chapter 1 rebuilt from a saved game at every step of its
// walkthrough rows: the load, the opening of each zone the player can open,
// and an entry from the room before never act on an object that an earlier
// end state deleted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shared/hubs.h"
#include "support/level1_rig.h"
#include "support/level1_saved_game.h"

namespace {

using testing_support::ChapterRig;
using testing_support::SavedPoint;

std::vector<std::string> DeletedLines(const platform::Log& log) {
  std::vector<std::string> out;
  for (const std::string& line : log.Lines())
    if (line.find("scene: ") != std::string::npos && line.find("' is deleted") != std::string::npos)
      out.push_back(line);
  return out;
}

void GatesUnder(ChapterRig& rig, const std::string& object, std::vector<std::string>& gates) {
  for (const std::string& child : rig.scene().ChildNames(object)) {
    if (child.starts_with("gzz_")) gates.push_back(child);
    GatesUnder(rig, child, gates);
  }
}

// Opens each zone whose gate takes a click, and closes it again.
void VisitZones(ChapterRig& rig, const std::string& room) {
  std::vector<std::string> gates;
  GatesUnder(rig, room, gates);
  for (const std::string& gate : gates) {
    if (!rig.scene().Exists(gate) || !rig.platform().Click(gate)) continue;
    rig.Wait(3.0);
    testing_support::WaitInputFree(rig);
    if (!rig.hubs().common.GetCurrentSubRoom()) continue;
    rig.Run([&] { rig.hubs().common.CloseSubRoom(); });
    rig.Wait(2.0);
  }
}

// The last other room the player stood in before row `before`, if any.
std::string RoomBefore(const std::vector<game::ProgressRow>& rows, std::size_t before,
                       const std::string& room) {
  for (std::size_t i = before; i-- > 0;)
    if (rows[i].place.starts_with("rm_") && rows[i].place != room) return rows[i].place;
  return {};
}

class Level1RebuildTest : public ::testing::TestWithParam<const char*> {};

TEST_P(Level1RebuildTest, NeverActsOnADeletedObject) {
  const std::string room = GetParam();
  std::vector<game::ProgressRow> rows;
  {
    ChapterRig reader(testing_support::Level1RigSetup());
    rows = testing_support::Level1Rows(reader);
  }
  ASSERT_FALSE(rows.empty());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].place != room) continue;
    SCOPED_TRACE("saved after " + rows[i].event);
    ChapterRig rig(testing_support::Level1RigSetup());
    const SavedPoint point{.room = room, .before = i + 1};
    testing_support::StartSavedLevel1(rig, room, testing_support::DoneAt(rows, point));
    testing_support::WaitInputFree(rig);
    if (rig.hubs().common.GetCurrentRoom().value_or("") == room) {
      VisitZones(rig, room);
      const std::string before = RoomBefore(rows, i, room);
      if (!before.empty()) {
        rig.GotoRoom(before);
        rig.Wait(3.0);
        testing_support::WaitInputFree(rig);
        rig.GotoRoom(room);
        rig.Wait(3.0);
        testing_support::WaitInputFree(rig);
        VisitZones(rig, room);
      }
    }
    const std::vector<std::string> deleted = DeletedLines(rig.platform().log());
    EXPECT_TRUE(deleted.empty()) << ::testing::PrintToString(deleted);
  }
}

INSTANTIATE_TEST_SUITE_P(Rooms, Level1RebuildTest,
                         ::testing::Values("rm_mediumsstudy", "rm_abandonedhall",
                                           "rm_castlekitchen", "rm_spiritsroom",
                                           "rm_basementcorridor", "rm_torturechamber"));

}  // namespace
