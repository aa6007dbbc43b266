#pragma once
// The bonus chapter's composite items, each from its own file, in the order
// the inventory module sets them up. Each file keeps its names in a
// namespace of its own, as the folder builds as one unit.
#include <string>
#include <vector>

#include "game/levels/common/composite/composite_tables.h"

namespace game::levelext {

std::vector<CompositeItem> LevelextCompositeItems();

CompositeItem SlingshotItem();
CompositeItem WaistBagItem();
CompositeItem SpiritsBowlItem();
CompositeItem RheasSummoningItem();
CompositeItem RitualWeaponItem();
CompositeItem CompassBaseItem();
CompositeItem MaterializationCageItem();

// The glow most wrong uses play, and a use place's black-bar text.
inline constexpr const char* kGlow = "audio/level1/aud_glow";
inline std::string WrongUseText(const std::string& composite, const std::string& part) {
  return "bbt_" + composite + "_use_" + part;
}

}  // namespace game::levelext
