#pragma once
// How a zoom zone's frame copy sits in the zone: over or under the zone
// picture, with or without its grid, and whether the zone is locked open.
#include <string_view>

namespace game {

struct FrameVariant {
  int z = 100;
  bool grid = true;
  // The player cannot close the zone: no close button, no outside click.
  bool locked = false;
};

// "over_frame" and any text not known are the plain frame over the picture.
inline FrameVariant FrameVariantOf(std::string_view frame) {
  if (frame == "under_frame") return {-5, true, false};
  if (frame == "not_frame") return {100, false, false};
  if (frame == "lock") return {-5, true, true};
  return {};
}

}  // namespace game
