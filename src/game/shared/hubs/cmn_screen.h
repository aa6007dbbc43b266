#pragma once
#include <string>
#include <vector>

#include "game/shared/hub_fn.h"
#include "platform/value.h"

namespace game {

// A width and height record {w, h}.
struct SizeRecord {
  int w = 0;
  int h = 0;
};

// Screen geometry and trace entries of `cmn`, published at the end of every start.
struct CmnScreen {
  HubFn<bool()> IsPC{"cmn.IsPC"};
  HubFn<SizeRecord()> GetScreenSize{"cmn.GetScreenSize"};
  HubFn<SizeRecord()> GetGameFieldSize{"cmn.GetGameFieldSize"};
  // A record {pos_x, pos_y} is scaled in place and returned; a pair [x, y]
  // gives a new pair; null gives null.
  HubFn<platform::Value(platform::Value&)> CorrectCoords{"cmn.CorrectCoords"};
  // A pair [x, y] -> a new pair, mirrored about the field's centre.
  HubFn<platform::Value(const platform::Value&)> CorrectCoordsTutorial{"cmn.CorrectCoordsTutorial"};
  HubFn<double()> GetInterfaceScale{"cmn.GetInterfaceScale"};
  // A record {scale_x, scale_y}, corrected in place and returned.
  HubFn<platform::Value(platform::Value&)> CorrectInterfaceScale{"cmn.CorrectInterfaceScale"};
  // (record, prefix) -> a one-level dump
  HubFn<std::string(const platform::Value&, const std::string&)> TableString{"cmn.TableString"};
  // Any values, written with a time stamp.
  HubFn<void(const std::vector<platform::Value>&)> LogTrace{"cmn.LogTrace"};
};

}  // namespace game
