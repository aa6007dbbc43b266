#pragma once
// Chapter 2's composite items, each from its own file, in the order the
// inventory module sets them up.
#include <vector>

#include "game/levels/common/composite/composite_tables.h"

namespace game::level2 {

std::vector<CompositeItem> Level2CompositeItems();

CompositeItem SubmissiveMarkItem();
CompositeItem SpiritsTreatItem();
CompositeItem SecateursItem();
CompositeItem RopeLadderItem();
CompositeItem StainedGlassPartItem();

// The frame the glove's finished animations stand at.
inline constexpr int kPenFrame = 900;

}  // namespace game::level2
