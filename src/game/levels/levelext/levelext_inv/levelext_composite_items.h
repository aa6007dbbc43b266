#pragma once
// The bonus chapter's composite items, in the order the inventory module
// sets them up.
#include <vector>

#include "game/levels/common/composite/composite_tables.h"

namespace game::levelext {

std::vector<CompositeItem> LevelextCompositeItems();

}  // namespace game::levelext
