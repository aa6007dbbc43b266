#pragma once
// A chapter started from a saved game cut out of its walkthrough file: the
// rows that come before a point of play, less any event left undone and
// what follows from it, with the player standing in one room.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/levels/common/walkthrough_file.h"
#include "game/shared/profile/profile_record.h"
#include "support/chapter/chapter_rig.h"

namespace testing_support {

// The rows of the rig's chapter as the game reads them.
inline std::vector<game::ProgressRow> ChapterRows(ChapterRig& rig) {
  return game::LoadWalkthroughFile(
             rig.platform().loader(), rig.platform().log(),
             {.assets_root = rig.AssetsRoot(), .file = game::WalkthroughFileOf(rig.Table().name)})
      .rows;
}

// `undone` and every event that needs it, directly or through others.
inline std::set<std::string> FollowersOf(const std::vector<game::ProgressRow>& rows,
                                         const std::string& undone) {
  std::set<std::string> out = {undone};
  for (bool grew = true; grew;) {
    grew = false;
    for (const game::ProgressRow& row : rows) {
      if (out.count(row.event) != 0) continue;
      const bool needs = std::any_of(row.prerequisites.begin(), row.prerequisites.end(),
                                     [&](const std::string& p) { return out.count(p) != 0; });
      if (needs) grew = out.insert(row.event).second;
    }
  }
  return out;
}

struct SavedPoint {
  std::string room;
  // Rows before this index are done (in file order, the order of play)...
  std::size_t before = 0;
  // ...except these.
  std::set<std::string> undone = {};
};

inline std::vector<std::string> DoneAt(const std::vector<game::ProgressRow>& rows,
                                       const SavedPoint& point) {
  std::vector<std::string> done;
  for (std::size_t i = 0; i < point.before && i < rows.size(); ++i)
    if (point.undone.count(rows[i].event) == 0) done.push_back(rows[i].event);
  return done;
}

// A saved game in the chapter: the player in `room`, the events done.
inline game::ProfileRecord SavedGameOf(const game::ChapterSpec& spec, const std::string& room,
                                       const std::vector<std::string>& done) {
  game::ProfileRecord record;
  record.currentprogress = spec.progress_type;
  game::ProgressSet& set = record.progress[spec.progress_type];
  set.common.chapter = spec.name;
  set.common.currentroom = room;
  for (const std::string& e : done) set.events[e].done = 1;
  return record;
}

// A fresh profile holding the saved game; the rig's chapter starts from it.
inline void StartSavedGame(ChapterRig& rig, const std::string& room,
                           const std::vector<std::string>& done) {
  rig.NewProfile();
  rig.Save(SavedGameOf(rig.Table(), room, done));
  rig.Start();
  rig.Wait(3.0);
}

// Waits, within a bound, until no scene holds the input lock.
inline bool WaitInputFree(ChapterRig& rig, double bound = 30.0) {
  for (double t = 0.0; t < bound && !rig.InputFree(); t += 0.25) rig.Wait(0.25);
  return rig.InputFree();
}

}  // namespace testing_support
