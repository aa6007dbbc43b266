#pragma once
// The chapter the inventory tests of this folder play, with its composite
// items as its own table gives them and the envelope. The sedative's
// follow-up calls into the study, the start room: its call is journalled
// there.
#include <string>
#include <vector>

#include "game/levels/level1/level1_inv/level1_inv_module.h"
#include "game/levels/level1/level1_table.h"
#include "support/hud/chapter_inv_rig.h"

namespace testing_support::level1_inv {

inline const game::ChapterSpec& Chapter() { return game::level1::Level1Spec(); }
// The study's starter of Ethan's entrance, counted.
inline constexpr const char* kSeeEthan = "see_ethan_start";
// A room away from the study, for the travel there.
inline constexpr const char* kAwayRoom = "rm_abandonedhall";
// The envelope, which the study gives: its window is the inventory
// module's own, not a composite's.
inline const ItemSource kEnvelope = {"ipenvelope", {"get_ipenvelope"}};
inline ChapterInvRigSetup InvSetup() {
  return {.spec = &Chapter(), .journalled = {kSeeEthan}, .more_sources = {kEnvelope}};
}
inline const std::vector<ChapterComposite>& Composites() { return CompositesOf(Chapter()); }
inline const ChapterComposite& CompositeOf(const std::string& name) {
  return testing_support::CompositeOf(Chapter(), name);
}
inline game::level1::Level1InvModule& Inventory(ChapterInvRig& rig) {
  return *rig.world().FindAs<game::level1::Level1InvModule>(game::level1::Level1InvModule::kName);
}

}  // namespace testing_support::level1_inv
