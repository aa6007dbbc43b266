// Chapter 1's in-room puzzles on their common shape: a game saved with the
// keys each puzzle has always written (the crack's "value", the melody's
// "cur_note", the search's found list) resumes where it stood, and the skip
// button reaches only the puzzles it served before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level1/rm_basementcorridor/basementcorridor_setup.h"
#include "game/levels/level1/rm_spiritsroom/spiritsroom_setup.h"
#include "game/levels/level1/rm_torturechamber/torturechamber_setup.h"

namespace {

using platform::Value;
using testing_support::RoomChapterRig;

struct SavedPuzzleCase {
  const char* name;
  testing_support::RoomSetup (*setup)();
  std::vector<const char*> done;
  std::string win;
  // The saved key and the value it holds; "found" is the entry's own list.
  std::string key;
  Value saved;
  std::string zone;
  // Alphas the resumed puzzle shows (-1: the object is gone).
  std::vector<std::pair<std::string, double>> shown;
  // The start of the trace of a refused saved state.
  std::string refused;
  bool skip_taken;
};

Value Find(int n) {
  return Value{{"task", "obj" + std::to_string(n)},
               {"object", "spr_fakewall_obj" + std::to_string(n)}};
}

std::vector<SavedPuzzleCase> SavedPuzzleCases() {
  return {
      {.name = "crack",
       .setup = testing_support::TortureChamberSetup,
       .done = {"opn_torturechamber", "get_hanging_ball", "use_hanging_ball"},
       .win = "win_crackinthewall",
       .key = "value",
       .saved = Value(3),
       .zone = "crackinthewall",
       .shown = {{"spr_crackinthewall_crack_1", 1.0},
                 {"spr_crackinthewall_crack_2", 1.0},
                 {"spr_crackinthewall_crack_3", 0.0}},
       .refused = "saved step",
       .skip_taken = true},
      {.name = "melody",
       .setup = testing_support::SpiritsRoomSetup,
       .done = {"opn_spiritsroom", "get_notes", "get_whitekey", "use_notes", "use_whitekey"},
       .win = "win_mmgmusic",
       .key = "cur_note",
       .saved = Value(3),
       .zone = "organ",
       .shown = {{"spr_mmg_music_targets_add1", 1.0},
                 {"spr_mmg_music_targets_add2", 1.0},
                 {"spr_mmg_music_targets_add3", 0.0}},
       .refused = "saved cur_note",
       .skip_taken = true},
      {.name = "search",
       .setup = testing_support::BasementCorridorSetup,
       .done = {"beg_level1", "opn_spiritsroom", "use_woodengear", "use_irontongs",
                "get_stashhandle", "get_thorns24", "get_detectivestoken"},
       .win = "win_fakewall",
       .key = "found",
       .saved = Value::array({Find(1), Find(2)}),
       .zone = "fakewall",
       .shown = {{"spr_fakewall_obj1", -1.0}, {"spr_fakewall_obj2", -1.0}},
       .refused = "false wall's find",
       .skip_taken = false},
  };
}

Value SavedIn(const game::ProgressEntry& entry, const std::string& key) {
  if (key == "found") return entry.found.value_or(Value());
  return entry.extra.is_object() ? entry.extra.value(key, Value()) : Value();
}

TEST(RoomPuzzleSavedKeysTest, EachPuzzleResumesFromTheKeyItHasAlwaysSaved) {
  for (const SavedPuzzleCase& c : SavedPuzzleCases()) {
    SCOPED_TRACE(c.name);
    RoomChapterRig rig(c.setup());
    rig.BeginSaved({}, [&](game::ProfileRecord& record) {
      game::ProgressSet& set = record.progress["std"];
      for (const char* e : c.done) set.events[e].done = 1;
      game::ProgressEntry& entry = set.events[c.win];
      entry.start = 1;
      if (c.key == "found")
        entry.found = c.saved;
      else
        entry.extra = Value{{c.key, c.saved}};
    });
    rig.OpenZone(c.zone);
    ASSERT_EQ(rig.OpenZoneName().value_or(""), "zz_" + c.zone);
    EXPECT_EQ(rig.LogCount(c.refused), 0);
    EXPECT_EQ(SavedIn(rig.progress().events[c.win], c.key), c.saved);
    for (const auto& [object, alpha] : c.shown)
      EXPECT_EQ(rig.scene().GetNum(object, platform::Num::alp, -1.0), alpha) << object;
    bool skipped = false;
    rig.Run([&] { skipped = rig.world().FindAs<game::SceneModule>(rig.room_name())->Skip(c.win); });
    EXPECT_EQ(skipped, c.skip_taken);
  }
}

}  // namespace
