#pragma once
// The hint table: the hint records that content registers by event name, and
// the hint effect's settings and live list.
#include <map>
#include <string>
#include <vector>

#include "game/shared/anim_resources.h"
#include "platform/value.h"

namespace game {

struct HintSettings {
  // Animation resources of the effect on a scene object and on an item.
  std::string res = std::string(anim_resources::kHint);
  std::string res_inv = std::string(anim_resources::kHintInventory);
  double time_fly = 1.0;     // seconds of flight in a room
  double time_fly_zz = 0.8;  // seconds of flight inside a zoom zone
  double time_circle = 3.0;  // seconds of one circuit around the target
  double circle_cnt = 0.5;   // circuits
  double tme_show = 0.4;     // fade-in seconds
  double tme_hide = 0.4;     // fade-out seconds
};

struct HintTable {
  HintSettings settings;
  // Names of the live hint objects.
  std::vector<std::string> target;
  // Event name -> its hint records.
  std::map<std::string, platform::Value, std::less<>> records;
};

}  // namespace game
