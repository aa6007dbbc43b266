// Each room of each chapter of the catalogue rebuilt from a saved game at
// every step of its walkthrough rows: the load, the opening of each zone the
// player can open, and an entry from the room before never act on an object
// that an earlier end state deleted.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/levels/common/walkthrough_file.h"
#include "game/shared/hubs.h"
#include "game/shared/profile/profile_record.h"
#include "support/chapter/catalogue_chapters.h"
#include "support/chapter/chapter_rig.h"
#include "support/chapter/saved_game.h"
#include "support/platform/temp_dir.h"

namespace {

using testing_support::CatalogueChapter;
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

// One room of one chapter.
struct RebuildCase {
  CatalogueChapter chapter;
  std::string room;
};

void PrintTo(const RebuildCase& c, std::ostream* out) { *out << c.chapter << " " << c.room; }

std::vector<RebuildCase> RebuildCases() {
  std::vector<RebuildCase> cases;
  // The game's own chapters: each room's rows and data are the game's.
  for (const CatalogueChapter& chapter : testing_support::CatalogueChapters())
    if (chapter.own_assets.empty())
      for (const game::SceneModuleRow& row : chapter.spec->scenes)
        if (row.kind == game::SceneKind::Room && row.factory)
          cases.push_back({chapter, game::SceneModuleName(row)});
  return cases;
}

class ChapterRebuildTest : public ::testing::TestWithParam<RebuildCase> {
 protected:
  testing_support::ChapterRigSetup RigSetup() {
    const CatalogueChapter chapter = GetParam().chapter;
    return {.assets_root = assets_,
            .content = [chapter](platform::ModuleRegistry& registry,
                                 testing_support::ChapterJournal&) { chapter.Register(registry); },
            .chapter = *chapter.spec};
  }

  std::vector<game::ProgressRow> Rows() {
    ChapterRig reader(RigSetup());
    return game::LoadWalkthroughFile(
               reader.platform().loader(), reader.platform().log(),
               {.assets_root = assets_, .file = game::WalkthroughFileOf(GetParam().chapter.Name())})
        .rows;
  }

  // A fresh profile holding the saved game; the chapter starts from it.
  void StartSaved(ChapterRig& rig, const std::vector<std::string>& done) {
    const game::ChapterSpec& spec = *GetParam().chapter.spec;
    rig.NewProfile();
    game::ProfileRecord record;
    record.currentprogress = spec.progress_type;
    game::ProgressSet& set = record.progress[spec.progress_type];
    set.common.chapter = spec.name;
    set.common.currentroom = GetParam().room;
    for (const std::string& e : done) set.events[e].done = 1;
    rig.Save(record);
    rig.Start();
    rig.Wait(3.0);
  }

  testing_support::TempDir dir_;
  std::filesystem::path assets_ = testing_support::AssetsOf(dir_, GetParam().chapter);
};

TEST_P(ChapterRebuildTest, NeverActsOnADeletedObject) {
  const std::string& room = GetParam().room;
  const std::vector<game::ProgressRow> rows = Rows();
  ASSERT_FALSE(rows.empty());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].place != room) continue;
    SCOPED_TRACE("saved after " + rows[i].event);
    ChapterRig rig(RigSetup());
    StartSaved(rig, testing_support::DoneAt(rows, SavedPoint{.room = room, .before = i + 1}));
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

INSTANTIATE_TEST_SUITE_P(Catalogue, ChapterRebuildTest, ::testing::ValuesIn(RebuildCases()),
                         [](const ::testing::TestParamInfo<RebuildCase>& info) {
                           return testing_support::CatalogueChapterName(info.param.chapter) + "_" +
                                  info.param.room;
                         });

}  // namespace
