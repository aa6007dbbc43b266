#pragma once
// Chapter 1's composite items with steps of parts, each from its own file.
#include "game/levels/common/composite/composite_tables.h"

namespace game {

class World;

namespace level1 {

CompositeItem EmptyVesselsItem();
CompositeItem RitualBoxItem();
CompositeItem SpellOfPresenceItem();
CompositeItem LeadItem();
// Taking the sedative brings Ethan in: the inventory module's hook.
inline constexpr const char* kSeeEthan = "see_ethan";
CompositeItem SedativeSachetItem();

}  // namespace level1
}  // namespace game
