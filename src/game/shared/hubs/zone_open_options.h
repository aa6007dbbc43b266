#pragma once
#include <optional>
#include <string>

#include "platform/geometry.h"
#include "platform/value.h"

namespace game {

// The options of opening a zoom zone. Absent points take their defaults when
// the zone opens: the pointer position to fly from, (512, 364) to stand at.
struct ZoneOpenOptions {
  std::string frame = "over_frame";  // "over_frame", "under_frame" or "not_frame"
  std::optional<platform::Vec2> zz_position_start;
  std::optional<platform::Vec2> zz_position_show;
  // The close button, relative to the zone's centre.
  std::optional<platform::Vec2> button_position;
};

// Reads a record {frame, zz_position_start: {x, y}, ...}; fields of the wrong
// shape keep their defaults.
ZoneOpenOptions ZoneOpenOptionsFromValue(const platform::Value& v);
platform::Value ZoneOpenOptionsToValue(const ZoneOpenOptions& options);

}  // namespace game
