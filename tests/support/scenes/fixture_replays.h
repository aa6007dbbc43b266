#pragma once
// The fixture chapter's rows of the replay catalogue: its mini-game, its
// hidden-object scene and two of its rooms.
#include "game/shared/replays/replay_catalogue.h"

namespace testing_support {

inline void AddFixtureReplays(game::ReplayCatalogue& replays) {
  replays.AddChapter({
      .order = 1,
      .folder = "level1",
      .mini_games = {{"mg_lock", "level1"}},
      .scenes = {{"ho_desk", "level1"}},
      .rooms = {{"rm_hall", 1, "", {"get_vase"}}, {"rm_study", 1, "opn_safe", {"use_coin"}}},
  });
}

}  // namespace testing_support
