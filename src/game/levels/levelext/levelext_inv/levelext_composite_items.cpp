#include "game/levels/levelext/levelext_inv/levelext_composite_items.h"

namespace game::levelext {

std::vector<CompositeItem> LevelextCompositeItems() {
  return {SlingshotItem(),      WaistBagItem(),     SpiritsBowlItem(),
          RheasSummoningItem(), RitualWeaponItem(), CompassBaseItem(),
          MaterializationCageItem()};
}

}  // namespace game::levelext
