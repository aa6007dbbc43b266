/*
 * Supplies the chapter's inventory table with an empty list of composite items.
 */
#include "game/levels/levelext/levelext_inv/levelext_composite_items.h"

namespace game::levelext {

std::vector<CompositeItem> LevelextCompositeItems() { return {}; }

}  // namespace game::levelext
