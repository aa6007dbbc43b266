#pragma once
// The cut-scene videos whose scale the phone layout doubles, per place, with
// the horizontal scale their scene data gives them.
#include <vector>

#include "game/shared/hubs/port_types.h"

namespace game {

const std::vector<VideoResizeRow>& VideoResizeList();

}  // namespace game
