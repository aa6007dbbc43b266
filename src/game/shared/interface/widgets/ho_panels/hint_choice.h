#pragma once
// The hint choice of the item panel and the task panel: of each open entry
// the first alternative whose objects can all be found, one of those drawn
// at random.
#include <optional>
#include <string>
#include <vector>

#include "game/shared/hubs/interface_panels.h"

namespace game {

class World;

namespace ho {

// The hint alternatives of each entry still to find.
using OpenEntries = std::vector<const std::vector<HoHintAlternative>*>;

// The objects of the drawn alternative; none when no entry offers one, with
// the no-tasks trace when no entry had any alternative to try.
std::optional<std::vector<std::string>> ChooseHint(World& world, const OpenEntries& entries);

}  // namespace ho
}  // namespace game
