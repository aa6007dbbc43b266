#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/shared/hub_fn.h"
#include "game/shared/hubs/cmn_services.h"
#include "platform/geometry.h"

namespace game {

// One background layer of a parallax: its object, its resting place, how
// far it follows the cursor (k) and how far it moves for the narrow layout.
struct ParallaxLayer {
  std::string object;
  double x_start = 0.0;
  double y_start = 0.0;
  double k = 0.0;
  double wide_factor = 0.0;
};

// The smoothed cursor offset a parallax call hands to the next one.
struct ParallaxOffset {
  double x = 0.0;
  double y = 0.0;
};

// The four control points of a cubic curve, start first.
using CurvePoints = std::array<platform::Vec2, 4>;

// `common_impl`: the services layer's parallax, typewriter text, curve move,
// walkthrough check and the room video-noise loop (also on `cmn`).
struct CommonImplServiceExtras {
  // (layers, last x, last y, x factor) -> the offset for the next call
  HubFn<ParallaxOffset(const std::vector<ParallaxLayer>&, double, double, double)> AnimForCur{
      "common_impl.AnimForCur"};
  // (text object, text id, seconds for the whole text: 3, end function)
  HubFn<void(const std::string&, const std::string&, std::optional<double>, ServiceEndFn)>
      PrintText{"common_impl.PrintText"};
  HubFn<void(const std::string&)> ShowText{"common_impl.ShowText"};
  // (object, start parameter, parameter step per tick, control points, end function)
  HubFn<void(const std::string&, double, double, const CurvePoints&, ServiceEndFn)>
      CubicInterpolation{"common_impl.CubicInterpolation"};
  HubFn<void()> CheckPrgRules{"common_impl.CheckPrgRules"};
  // The room video-noise loop: (number of videos); (room left); ().
  HubFn<void(int)> VideoNoise{"common_impl.VideoNoise"};
  HubFn<void(const std::string&)> VideoNoiseStop{"common_impl.VideoNoiseStop"};
  HubFn<void()> VideoNoisePause{"common_impl.VideoNoisePause"};
  HubFn<void()> VideoNoiseContinue{"common_impl.VideoNoiseContinue"};
};

}  // namespace game
