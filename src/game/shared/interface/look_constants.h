#pragma once
// The public constants a widget look declares ("GRID_CORNER_W", "MIN_H",
// ...), readable by name so the facade can size frames for any look.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/protocols.h"

namespace game {

class ConstantLook : public HudLook {
 public:
  using HudLook::HudLook;
  std::optional<double> Constant(std::string_view key) const {
    const auto it = constants_.find(key);
    if (it == constants_.end()) return std::nullopt;
    return it->second;
  }
  double ConstantOr(std::string_view key, double fallback) const {
    return Constant(key).value_or(fallback);
  }

 protected:
  void SetConstant(std::string key, double value) { constants_[std::move(key)] = value; }

 private:
  std::map<std::string, double, std::less<>> constants_;
};

}  // namespace game
