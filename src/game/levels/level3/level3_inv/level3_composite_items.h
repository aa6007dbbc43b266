#pragma once
// Chapter 3's composite items, each from its own file, in the order the
// inventory module sets them up. Each file keeps its names in a namespace
// of its own, as the folder builds as one unit.
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/common/composite/composite_tables.h"

namespace game {
class World;
}

namespace game::level3 {

// The weakening mace's hook: the caretaker comes near while the castle
// wall is on screen.
inline constexpr std::string_view kCallCaretaker = "call_caretaker";
inline constexpr std::string_view kCastleWall = "rm_castlewall";
inline constexpr std::string_view kSeeCaretaker = "see_animcaretaker_2";

// Calls the castle wall's caretaker scene when the castle wall is the room
// on screen; elsewhere the wall's own opening plays it later.
void CallCaretaker(World& world, const std::string& caller);

std::vector<CompositeItem> Level3CompositeItems();

CompositeItem CrustaceanHouseItem();
CompositeItem WeakeningSpellItem();
CompositeItem DecorationStandItem();
CompositeItem ScaleBaseItem();
CompositeItem WeaponItem();

}  // namespace game::level3
