#pragma once
// Chapter 3's composite items, in the order the inventory module sets
// them up.
#include <vector>

#include "game/levels/common/composite/composite_tables.h"

namespace game::level3 {

std::vector<CompositeItem> Level3CompositeItems();

}  // namespace game::level3
