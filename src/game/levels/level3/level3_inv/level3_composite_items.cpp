#include "game/levels/level3/level3_inv/level3_composite_items.h"

namespace game::level3 {

std::vector<CompositeItem> Level3CompositeItems() {
  return {CrustaceanHouseItem(), WeakeningSpellItem(), DecorationStandItem(), ScaleBaseItem(),
          WeaponItem()};
}

}  // namespace game::level3
