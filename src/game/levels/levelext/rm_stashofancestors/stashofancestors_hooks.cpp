// The stash's hooks: the lift sliding off beside the gargoyle's animation,
// and the queen's crown, which has only its inventory part.
#include "game/levels/levelext/rm_stashofancestors/stashofancestors.h"

namespace game::levelext {

namespace {

constexpr const char* kLift = "spr_summoningground_lift";
constexpr double kLiftSeconds = 0.5;
constexpr double kLiftX = -230.0;
constexpr double kLiftY = 230.0;

}  // namespace

StashOfAncestors::StashOfAncestors() : RoomBase(kRoom) { RegisterHooks(); }

void StashOfAncestors::RegisterHooks() {
  AddHook("lift_away", [this] { LiftAway(); });
}

void StashOfAncestors::LiftAway() {
  const ContentActions act = Act();
  if (!act.Exists(kLift)) return;
  const double x = act.GetNum(kLift, platform::Num::pos_x);
  const double y = act.GetNum(kLift, platform::Num::pos_y);
  act.Animate(kLift, platform::Num::pos_x, {{0.0, x}, {kLiftSeconds, kLiftX}});
  act.Animate(kLift, platform::Num::pos_y, {{0.0, y}, {kLiftSeconds, kLiftY}});
  act.Fade(kLift, 1.0, 0.0, kLiftSeconds);
}

// The crown comes first among its event's handlers: it flies into the bar.
bool StashOfAncestors::Init() {
  Act().Subscribe(
      kQueensCrown, [this] { Act().GiveItem({.item = "inv_crownofqueen", .from = kCrownGiver}); },
      std::nullopt);
  return RoomBase::Init();
}

}  // namespace game::levelext
