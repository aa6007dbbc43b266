#pragma once
// Chapter 2's composite items, each from its own file.
#include "game/levels/common/composite/composite_tables.h"

namespace game::level2 {

CompositeItem SubmissiveMarkItem();
CompositeItem SpiritsTreatItem();
CompositeItem SecateursItem();
CompositeItem RopeLadderItem();
CompositeItem StainedGlassPartItem();

// The frames the finished parts stand at.
inline constexpr int kPenFrame = 900;

}  // namespace game::level2
