// A story chapter's start writes no line about something the game expects
// and does not find: the rooms' hub and black screen, the zone layer and
// its outside area, a named lock's entry, a tutorial arrow's place, nor a
// developer's bare trace.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/chapter/chapter_play.h"
#include "support/chapter/chapter_rig.h"

namespace {

using testing_support::ChapterRig;

const std::vector<std::string> kMissing = {
    "room.Init: no 'room_hub'",
    "room_impl.Init: no 'spr_room_black_screen'",
    "subroom.Init: no 'subroom'",
    "subroom.Init: no 'subroom_input'",
    "subroom_impl.Init: no 'spr_subroom_black_screen'",
    "interface.CustomLockShow is not available",
    "interface.CustomLockHide is not available",
    "int_tutorial: arrow ",
    "has no animation function",
};

std::vector<std::string> MissingLines(ChapterRig& rig) {
  std::vector<std::string> out;
  for (const std::string& line : rig.platform().log().Lines()) {
    for (const std::string& fragment : kMissing)
      if (line.find(fragment) != std::string::npos) out.push_back(line);
    if (line == "use_treat") out.push_back(line);
  }
  return out;
}

struct StartCase {
  const char* name;
  std::function<testing_support::ChapterRigSetup()> setup;
  std::function<game::ProfileRecord(ChapterRig&)> record;
};

TEST(ChapterStartLog, NeitherStoryChapterStartsWithALineAboutAMissingPart) {
  const std::vector<StartCase> cases = {
      {"level1",
       [] { return testing_support::GameAssetsSetup(testing_support::GameChapter("level1")); },
       [](ChapterRig&) { return game::ProfileRecord{}; }},
      {"level2",
       [] { return testing_support::GameAssetsSetup(testing_support::GameChapter("level2")); },
       [](ChapterRig& rig) {
         return testing_support::ChapterStartRecord(rig.Table()).value_or(game::ProfileRecord{});
       }},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.name);
    ChapterRig rig(c.setup());
    rig.NewProfile();
    rig.Save(c.record(rig));
    rig.Start();
    rig.Wait(5.0);
    EXPECT_EQ(MissingLines(rig), std::vector<std::string>{});
  }
}

}  // namespace
