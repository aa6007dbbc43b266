#pragma once
// Visit 2, the abandoned hall: the mirror, the ivy, the fragments and both
// keys, then the two-ring lock played to its win.
#include <array>
#include <string>
#include <vector>

#include "support/play/play_rig.h"
#include "support/play/play_script.h"

namespace testing_support::level1_visits {

// The turn of its ring at which each piece of a set stands on its own line.
inline constexpr std::array<std::array<int, 8>, 2> kLockOwnTurn = {
    {{6, 6, 2, 2, 6, 6, 2, 2}, {1, 6, 5, 2, 6, 3, 2, 7}}};

// The step that plays the lock; at a window it is played from the screen.
inline constexpr const char* kLockStep = "the two-ring lock";

// Both stages by clicks: the outer ring turned, each piece slid in at its
// turn, until the last is in.
inline std::string PlayLock(PlayRig& rig) {
  for (int set = 1; set <= 2; ++set) {
    const std::string ring = "spr_mglock_" + std::to_string(set + 1) + "round";
    int placed = 0;
    for (int turn = 1; turn <= 7 && placed < 8; ++turn) {
      if (!rig.Click(ring)) return ring + " takes no click";
      rig.Wait(0.5);
      for (int j = 1; j <= 8; ++j) {
        if (kLockOwnTurn[set - 1][j - 1] != turn) continue;
        const std::string piece = "spr_mglock_obj" + std::to_string(set) + "_" + std::to_string(j);
        if (!rig.Click(piece)) return piece + " takes no click";
        rig.Wait(0.6);
        ++placed;
      }
    }
  }
  return "";
}

inline std::vector<PlayStep> Visit02HallToLock() {
  using namespace play;
  std::vector<PlayStep> steps = {
      Wait(3.0),
      OpenZone("gzz_abandonedhall_thickets"),
      Click("spr_thickets_pieceoffabric", 1.0),
      Click("spr_thickets_collect2", 1.0),
      CloseZone(),
      // The rats run out at the first opening.
      OpenZone("gzz_abandonedhall_skeleton"),
      Click("spr_skeleton_thronefragment13", 1.0),
      Drag("inv_pieceoffabric", "obj_skeleton_use_pieceoffabric"),
      Drag("inv_allseeingsolution", "obj_skeleton_use_allseeingsolution2"),
      Video(true),
      Click("obj_abandonedhall_clk_ivy", 2.0),
      OpenZone("gzz_abandonedhall_thrones"),
      Click("spr_thrones_tableknife", 1.0),
      CloseZone(),
      OpenZone("gzz_abandonedhall_fresco"),
      Drag("inv_tableknife", "obj_fresco_use_tableknife", 4.0),
      Click("spr_fresco_scepter", 1.0),
      Click("spr_fresco_thronefragment23", 1.0),
      Drag("inv_sunkey", "obj_fresco_use_sunkey"),
      CloseZone(),
      OpenZone("gzz_abandonedhall_thickets"),
      Drag("inv_scepter", "obj_thickets_use_scepter", 4.0),
      CloseZone(),
      OpenZone("gzz_abandonedhall_thrones"),
      Drag("inv_thronefragment33", "obj_thrones_use_thronefragment33", 4.0),
      Click("spr_thrones_starskey", 1.0),
      // The last of the thrones: the zone closes on its own.
      Click("spr_thrones_bearsblueeye", 2.0),
      OpenZone("gzz_abandonedhall_fresco"),
      Drag("inv_starskey", "obj_fresco_use_starskey", 4.0),
      Tutorial(),
  };
  steps.push_back(Solve(kLockStep, PlayLock));
  steps.push_back(Wait(4.0));
  steps.push_back(Tutorial());
  return steps;
}

}  // namespace testing_support::level1_visits
