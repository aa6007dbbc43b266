#pragma once
// The rules layer's own state, set by its Init and living until the next
// start of the framework.
#include <nlohmann/json.hpp>

#include "platform/value.h"

namespace game {

struct RulesState {
  int is_in_map = 0;  // 1 while the map is open
  // Init has run in this world.
  bool subscribers_included = false;
  // Seconds of a full focus fade of a dialog control.
  double animtime = 0.3;
  // Start point of the note zoom.
  double note_origin_x = 0.0;
  double note_origin_y = 0.0;
  // Hint marks.
  platform::Value show_hint = platform::Value::object();
  // The loupe's forced-drop flag and its point-animation flag.
  bool loupe_forced_drop = false;
  bool loupe_point_anim = false;
  // Whether the back key is handled; on at every start.
  bool android_back_enabled = true;
};

}  // namespace game
