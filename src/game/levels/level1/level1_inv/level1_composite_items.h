#pragma once
// Chapter 1's composite items with steps of parts, each from its own file.
#include <functional>

#include "game/levels/common/composite/composite_tables.h"

namespace game {

class World;

namespace level1 {

CompositeItem EmptyVesselsItem();
CompositeItem RitualBoxItem();
CompositeItem SpellOfPresenceItem();
CompositeItem LeadItem();
// `after_result`: what taking the sedative starts besides the common steps.
CompositeItem SedativeSachetItem(std::function<void()> after_result);

}  // namespace level1
}  // namespace game
