/*
 * Gives the chapter's inventory module an empty list of composite items.
 */
#include "game/levels/level3/level3_inv/level3_composite_items.h"

namespace game::level3 {

std::vector<CompositeItem> Level3CompositeItems() { return {}; }

}  // namespace game::level3
