/*
 * Measures the screen and converts positions and scales from game-field units with the ratios Kx
 * and Ky. The ratios follow the stored screen size directly, while the interface scale is a stored
 * result that changes only when SetInterfaceScale runs, so the size has to be set first. Input of
 * the wrong shape comes back unchanged.
 */
#include "game/shared/common/screen_geometry.h"

#include <algorithm>

#include <fmt/format.h>

namespace game {

using platform::Value;

namespace {

bool IsPair(const Value& v) {
  return v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number();
}

bool HasNumbers(const Value& v, const char* a, const char* b) {
  return v.is_object() && v.contains(a) && v.contains(b) && v[a].is_number() && v[b].is_number();
}

}  // namespace

void ScreenGeometry::SetScreenSize() {
  const platform::DeviceInfo& device = platform_.device();
  const platform::PixelSize size = device.ScreenSize();
  trace_.LogTrace(2, fmt::format("platform: {}", device.PlatformName()));
  trace_.LogTrace(2, fmt::format("screen width: {}", size.w));
  trace_.LogTrace(2, fmt::format("screen height: {}", size.h));
  screen_ = {size.w, size.h};
  AdjustForWideScreen();
}

void ScreenGeometry::AdjustForWideScreen() {
  const platform::DeviceInfo& device = platform_.device();
  if (device.Fullscreen() || !device.Widescreen()) return;
  // A screen 1024 wide gives s of about 0.75 and a shift of about 128; from 1366 upwards s stays 1
  // and the shift 171.
  const double s = std::min(static_cast<double>(screen_.w) / kLayoutW, 1.0);
  platform_.scene().SetNum(platform::roots::kApp, platform::Num::pos_x, kWideShift * s);
  platform_.scene().SetNum(platform::roots::kApp, platform::Num::scale_x, s);
}

// The smaller ratio fits both axes: 1366 x 768 gives about 1.33 and 1, so the scale is 1.
void ScreenGeometry::SetInterfaceScale() { interface_scale_ = std::min(Kx(), Ky()); }

Value ScreenGeometry::CorrectCoords(Value& params) const {
  if (params.is_null()) return params;
  // A record is changed in place as well as returned, while a pair stays untouched and the result
  // is a new array, so callers should use the return value.
  if (HasNumbers(params, "pos_x", "pos_y")) {
    params["pos_x"] = params["pos_x"].get<double>() * Kx();
    params["pos_y"] = params["pos_y"].get<double>() * Ky();
    return params;
  }
  if (IsPair(params))
    return Value::array({params[0].get<double>() * Kx(), params[1].get<double>() * Ky()});
  platform_.log().Write("cmn.CorrectCoords: neither a position record nor a pair; left as it is");
  return params;
}

Value ScreenGeometry::CorrectCoordsTutorial(const Value& pos) const {
  if (!IsPair(pos)) {
    platform_.log().Write("cmn.CorrectCoordsTutorial: not a pair; left as it is");
    return pos;
  }
  const double x = pos[0].get<double>();
  const double y = pos[1].get<double>();
  // The left and upper halves use the mirrored factor. With Kx 1.25, x 100 becomes 75 and x 900
  // becomes 1125; exactly 512 counts as the right half.
  const double fx = x < kFieldW / 2.0 ? 2.0 - Kx() : Kx();
  const double fy = y < kFieldH / 2.0 ? 2.0 - Ky() : Ky();
  return Value::array({x * fx, y * fy});
}

Value ScreenGeometry::CorrectInterfaceScale(Value& params) const {
  // The ratios are divisors below, so a zero screen size has to be turned away here.
  if (!HasNumbers(params, "scale_x", "scale_y") || Kx() == 0.0 || Ky() == 0.0) {
    platform_.log().Write(
        "cmn.CorrectInterfaceScale: no scale record or no screen size; left as it is");
    return params;
  }
  // Dividing by the axis ratio takes out uneven stretching: with Kx 1.25, Ky 1 and interface scale
  // 1, a scale of 1 by 1 becomes 0.8 by 1.
  params["scale_x"] = params["scale_x"].get<double>() / Kx() * interface_scale_;
  params["scale_y"] = params["scale_y"].get<double>() / Ky() * interface_scale_;
  return params;
}

}  // namespace game
