/*
 * Builds the names of a scene's objects from the constants and helpers of its own header and
 * clicks them one after another with a pause between. Two of the scenes then need a longer wait
 * and a click on a final object, while the inscription repeats the round for each board. The rig
 * must already be in the scene that is played.
 */
#pragma once
// Chapter 2's three scenes played to their wins by clicks in a mystery-room
// replay, as a player does.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/levels/level2/ho_hoancientinscription/hoancientinscription.h"
#include "game/levels/level2/ho_honest/honest.h"
#include "game/levels/level2/ho_hosubmission/hosubmission.h"
#include "game/levels/level2/ho_hosubmission/submission_clouds.h"
#include "support/scenes/replay_rig.h"

namespace testing_support {

// A failed assertion leaves only this helper: the rest of its list is skipped, but the caller goes
// on.
inline void ClickAll(ReplayRig& rig, const std::vector<std::string>& objects, double between) {
  for (const std::string& object : objects) {
    ASSERT_TRUE(rig.Click(object)) << object;
    rig.Wait(between);
  }
}

inline void PlayNestBox(ReplayRig& rig) {
  using game::level2::HoHonest;
  std::vector<std::string> objects;
  for (int n = 1; n <= HoHonest::kObjectCount; ++n)
    objects.push_back("spr_honest_obj" + std::to_string(n));
  ClickAll(rig, objects, 0.1);
  rig.Wait(3.0);
  ClickAll(rig, {HoHonest::kBracelet}, 3.0);
}

inline void PlayMemoryPairs(ReplayRig& rig) {
  std::vector<std::string> halves;
  // Both halves of a task are clicked in a row, so each pair is matched before the next begins.
  for (const char* task : game::level2::kPairTasks)
    for (int j : {1, 2}) halves.push_back(game::level2::CloudHalf{task, j}.Area());
  ClickAll(rig, halves, 0.35);
  rig.Wait(1.0);
  ClickAll(rig, {game::level2::HoHosubmission::kFinalObject}, 3.0);
}

inline void PlayInscription(ReplayRig& rig) {
  for (int stage = 1; stage <= game::level2::kInscriptionBoards; ++stage) {
    std::vector<std::string> sprites;
    for (const std::string& task : game::level2::StageTasks(stage))
      sprites.push_back(game::level2::InscriptionSprite(task));
    ClickAll(rig, sprites, 0.1);
    rig.Wait(4.0);
  }
}

}  // namespace testing_support
