#pragma once
// The chapter the inventory tests of this folder play, with its composite
// items as its own table gives them.
#include <string>
#include <vector>

#include "game/levels/level2/level2_table.h"
#include "support/hud/chapter_inv_rig.h"

namespace testing_support::level2_inv {

inline const game::ChapterSpec& Chapter() { return game::level2::Level2Spec(); }
inline ChapterInvRigSetup InvSetup() { return {.spec = &Chapter()}; }
inline const std::vector<ChapterComposite>& Composites() { return CompositesOf(Chapter()); }
inline const ChapterComposite& CompositeOf(const std::string& name) {
  return testing_support::CompositeOf(Chapter(), name);
}

}  // namespace testing_support::level2_inv
