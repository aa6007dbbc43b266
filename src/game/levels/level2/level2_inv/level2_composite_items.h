#pragma once
// Chapter 2's composite items, each from its own file, in the order the
// inventory module sets them up.
#include <vector>

#include "game/levels/common/composite/composite_tables.h"

namespace game::level2 {

std::vector<CompositeItem> Level2CompositeItems();

}  // namespace game::level2
