#pragma once
// Entries of `ld` for content beside the toolkit's own: click particles,
// hidden-object gate masks and the rooms' thumbnail postfixes.
#include <optional>
#include <string>

#include "game/shared/hub_fn.h"

namespace game {

// MicroClick: a kind and what the kind's table leaves open (z 39, one effect
// per 0.2 s, life time from the table else 2 s, at most life / delay alive).
struct MicroClickParams {
  std::string fx_type;
  std::optional<double> pos_z{}, t_delay{};
  std::optional<int> count_max{};
  std::optional<double> life_time{};
};

struct LdExtras {
  HubFn<void(const MicroClickParams&)> MicroClick{"ld.MicroClick"};
  HubFn<void()> SetGHOMask{"ld.SetGHOMask"};
  // (room, postfix, progress type) -> false when refused
  HubFn<bool(const std::string&, const std::string&, const std::string&)> SetMinibackPostfixForRoom{
      "ld.SetMinibackPostfixForRoom"};
  // (room, progress type) -> the postfix, "" when none
  HubFn<std::string(const std::string&, const std::string&)> GetMinibackPostfixForRoom{
      "ld.GetMinibackPostfixForRoom"};
};

}  // namespace game
