#pragma once
// Chapter 1's three scenes played to their wins by clicks in a mystery-room
// replay, as a player does, in the orders the chapter's visits find them.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/levels/level1/play/visit_01_study.h"
#include "game/levels/level1/play/visit_04_hall_ritual.h"
#include "support/scenes/replay_rig.h"

namespace testing_support {

// Each of the book's pages opens on a caption that covers it until clicked.
inline void ClickAwayTheBooksCaption(ReplayRig& rig) {
  constexpr const char* kBar = "obj_int_blackbartext_transpanent";
  if (!rig.menu().rig().Input(kBar)) return;
  rig.Click(kBar);
  rig.Wait(1.0);
}

inline void PlayTheMediumsBook(ReplayRig& rig) {
  for (const std::vector<int>& page : level1_visits::BookPages()) {
    ClickAwayTheBooksCaption(rig);
    for (int n : page) {
      ASSERT_TRUE(rig.Click(level1_visits::BookObject(n))) << n;
      rig.Wait(0.2);
    }
    rig.Wait(2.7);
  }
}

inline void PlayTheSpiritsVictim(ReplayRig& rig) {
  for (const std::vector<int>& stage : level1_visits::RiddleStages())
    for (int n : stage) {
      ASSERT_TRUE(rig.Click("spr_hospiritsvictim_obj" + std::to_string(n))) << n;
      rig.Wait(0.2);
    }
  rig.Wait(3.0);
  ASSERT_TRUE(rig.Click("spr_hospiritsvictim_hand_l"));
  rig.Wait(3.0);
}

inline void PlayTheFamilyHistory(ReplayRig& rig) {
  auto find = [&rig](int n, double settle) {
    ASSERT_TRUE(rig.Click("spr_hofamilyhistory_obj" + std::to_string(n))) << n;
    rig.Wait(settle);
  };
  for (int n : {3, 1, 2, 4, 5, 6, 7, 8, 9, 10}) find(n, 0.3);
  rig.Wait(2.0);
  // A small portrait opens its view, where the object is found.
  for (const auto& [small, n] : {std::pair{1, 12}, {2, 11}}) {
    ASSERT_TRUE(rig.Click("spr_hofamilyhistory_portrait" + std::to_string(small))) << small;
    rig.Wait(1.5);
    find(n, 2.3);
  }
  rig.Wait(2.0);
  find(13, 3.0);
}

}  // namespace testing_support
