/*
 * Plays three scenes from their opening to the last required action, each through a function that
 * takes a running replay. The scene must already be on screen, since the first click or drop comes
 * at once. Waits between actions let one reaction finish before the next begins. A failed
 * assertion ends just the function it stands in, so a caller that goes on must check for the
 * failure itself.
 */
#pragma once
// Chapter 3's three scenes played to their wins by clicks and drops in a
// mystery-room replay, as a player does.
#include <string>

#include <gtest/gtest.h>

#include "game/levels/level3/ho_firstvictim/firstvictim.h"
#include "game/levels/level3/ho_hoimmersion/hoimmersion.h"
#include "game/levels/level3/ho_hoplunderersstory/hoplunderersstory.h"
#include "support/scenes/replay_rig.h"

namespace testing_support {

inline void PlayThePlunderersStory(ReplayRig& rig) {
  using game::level3::HoHoplunderersstory;
  // Objects count from 1. The long wait follows each even one, so 1 and 2 go quickly together,
  // then 3 and 4.
  for (int n = 1; n <= HoHoplunderersstory::kObjects; ++n) {
    ASSERT_TRUE(rig.Click(HoHoplunderersstory::Object(n))) << n;
    rig.Wait(n % 2 == 0 ? 4.0 : 0.1);
  }
}

inline void PlayTheFirstVictim(ReplayRig& rig) {
  using game::level3::HoFirstvictim;
  auto& chapter = rig.menu().rig();
  EXPECT_DOUBLE_EQ(chapter.scene().GetNum(HoFirstvictim::kObjects, platform::Num::alp), 1.0);
  for (const std::string& task : HoFirstvictim::Tasks()) {
    ASSERT_TRUE(chapter.Drop(HoFirstvictim::Floating(task), HoFirstvictim::Place(task), 0.1))
        << task;
    chapter.Wait(task == "mmm" ? 3.0 : 1.2);
  }
}

inline void PlayTheImmersion(ReplayRig& rig) {
  using game::level3::HoHoimmersion;
  auto& chapter = rig.menu().rig();
  for (const std::string& x : HoHoimmersion::Objects()) {
    // The note task takes two drops of the same entry, first on the note and then on its place.
    if (x == HoHoimmersion::kNoteTask) {
      ASSERT_TRUE(chapter.Drop(HoHoimmersion::Entry(x), HoHoimmersion::kNote, 1.0));
    }
    ASSERT_TRUE(chapter.Drop(HoHoimmersion::Entry(x), HoHoimmersion::Place(x), 2.0)) << x;
  }
  rig.Wait(1.0);
  ASSERT_TRUE(rig.Click(HoHoimmersion::kBox));
}

}  // namespace testing_support
