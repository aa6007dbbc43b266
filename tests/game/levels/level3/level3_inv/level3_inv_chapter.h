#pragma once
// The chapter the inventory tests of this folder play, with its composite
// items as its own table gives them.
#include <string>
#include <vector>

#include "game/levels/level3/level3_table.h"
#include "support/hud/chapter_inv_rig.h"

namespace testing_support::level3_inv {

inline const game::ChapterSpec& Chapter() { return game::level3::Level3Spec(); }
// The caretaker's call over the castle wall, counted.
inline constexpr const char* kCaretaker = "see_animcaretaker_2";
inline ChapterInvRigSetup InvSetup() { return {.spec = &Chapter(), .journalled = {kCaretaker}}; }
inline const std::vector<ChapterComposite>& Composites() { return CompositesOf(Chapter()); }
inline const ChapterComposite& CompositeOf(const std::string& name) {
  return testing_support::CompositeOf(Chapter(), name);
}

}  // namespace testing_support::level3_inv
