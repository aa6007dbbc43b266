/*
 * Turns the options of opening a zoom zone into a dynamic record and back. Both directions use the
 * same four keys, and an absent point is written as null, which the reader takes as absent again,
 * so a round trip keeps the options as they were.
 */
#include "game/shared/hubs/zone_open_options.h"

#include <nlohmann/json.hpp>

namespace game {

using platform::Value;

namespace {

// Accepts {x: 512, y: 364} as well as the pair [512, 364]. A missing key, a null, a non-number or
// an array of another length gives nullopt rather than an exception.
std::optional<platform::Vec2> PointFrom(const Value& v, const char* key) {
  if (!v.is_object() || !v.contains(key)) return std::nullopt;
  const Value& p = v[key];
  if (p.is_object() && p.contains("x") && p.contains("y") && p["x"].is_number() &&
      p["y"].is_number())
    return platform::Vec2{p["x"].get<double>(), p["y"].get<double>()};
  if (p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number())
    return platform::Vec2{p[0].get<double>(), p[1].get<double>()};
  return std::nullopt;
}

Value PointTo(const std::optional<platform::Vec2>& p) {
  return p ? Value{{"x", p->x}, {"y", p->y}} : Value();
}

}  // namespace

ZoneOpenOptions ZoneOpenOptionsFromValue(const Value& v) {
  ZoneOpenOptions options;
  if (v.is_object() && v.contains("frame") && v["frame"].is_string())
    options.frame = v["frame"].get<std::string>();
  options.zz_position_start = PointFrom(v, "zz_position_start");
  options.zz_position_show = PointFrom(v, "zz_position_show");
  options.button_position = PointFrom(v, "button_position");
  return options;
}

Value ZoneOpenOptionsToValue(const ZoneOpenOptions& options) {
  return Value{{"frame", options.frame},
               {"zz_position_start", PointTo(options.zz_position_start)},
               {"zz_position_show", PointTo(options.zz_position_show)},
               {"button_position", PointTo(options.button_position)}};
}

}  // namespace game
