#pragma once
// The content check's part for animation resources: every resource the game
// plays (kPlayedAnimResources) has its placeholder data, with frames and the
// animation function the game plays on it.
#include <filesystem>
#include <span>
#include <vector>

#include "game/shared/anim_resources.h"
#include "game/shared/content_check.h"

namespace game {

// Faults of kind kAnimResource: `name` is the resource, `action` the function
// it lacks ("" when the resource has no data at all).
std::vector<ContentFault> CheckAnimResources(const std::filesystem::path& assets_root,
                                             std::span<const PlayedAnimResource> played =
                                                 kPlayedAnimResources);

}  // namespace game
