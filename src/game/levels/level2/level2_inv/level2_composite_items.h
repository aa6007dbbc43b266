#pragma once
// Chapter 2's composite items, each from its own file, in the order the
// inventory module sets them up. Each file keeps its names in a namespace
// of its own, as the folder builds as one unit.
#include <vector>

#include "game/levels/common/composite/composite_tables.h"

namespace game::level2 {

std::vector<CompositeItem> Level2CompositeItems();

CompositeItem SubmissiveMarkItem();
CompositeItem SpiritsTreatItem();
CompositeItem SecateursItem();
CompositeItem RopeLadderItem();
CompositeItem StainedGlassPartItem();

}  // namespace game::level2
