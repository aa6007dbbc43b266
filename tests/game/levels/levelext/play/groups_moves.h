#pragma once
// Agatha's point groups: each group held on its buttons, tick by tick, from
// where they always start to the layout that links every point, the last
// button released to win; then the way back.
#include <cmath>
#include <cstdlib>
#include <string>

#include "game/levels/levelext/mg_mgagatha/mgagatha.h"
#include "platform/hit_test.h"
#include "platform/platform.h"
#include "support/play/play_rig.h"

namespace testing_support::levelext_visits {

struct GroupHold {
  int group;
  game::levelext::GroupSide side;
  int steps;
};

// Pressed on the group's button until the group has taken its steps; kept
// pressed when `keep`.
template <typename Hand>
inline std::string HoldGroup(Hand& rig, game::levelext::Mgagatha& game, const GroupHold& hold,
                             bool keep) {
  using Model = game::levelext::GroupsModel;
  using View = game::levelext::GroupsView;
  const std::string button = View::Button(hold.group, hold.side);
  const platform::Object* o = rig.scene().Find(button);
  if (!o) return button + " does not exist";
  const game::levelext::GroupRow before = game.model().Row(hold.group);
  const auto taken = [&] {
    const game::levelext::GroupRow now = game.model().Row(hold.group);
    if (hold.side == game::levelext::GroupSide::Turn)
      return static_cast<int>(std::lround((before.ang - now.ang) / Model::kTurnStep));
    return static_cast<int>(
        std::lround((std::abs(now.x - before.x) + std::abs(now.y - before.y)) / Model::kStep));
  };
  const platform::Vec2 at = platform::InputAreaCentre(rig.scene(), *o);
  rig.PressAt(at);
  // A window hears the press at its next frame; the injector at once.
  if constexpr (requires { rig.Deliver(); }) rig.Deliver();
  for (int ticks = 0; taken() < hold.steps && ticks <= hold.steps + 2; ++ticks)
    rig.platform().Advance(platform::Platform::kTick);
  if (!keep) {
    // At a window every frame with the button down moves the group: it is
    // let go with no move first.
    if constexpr (requires { rig.LetGoAt(at); })
      rig.LetGoAt(at);
    else
      rig.ReleaseAt(at);
  }
  return taken() == hold.steps ? "" : button + " took " + std::to_string(taken()) + " steps";
}

template <typename Hand>
inline std::string PlayGroups(Hand& rig) {
  using Side = game::levelext::GroupSide;
  auto* game = rig.world().template FindAs<game::levelext::Mgagatha>("mg_mgagatha");
  if (!game) return "not in Agatha's game";
  const GroupHold holds[] = {{1, Side::Left, 100},  {1, Side::Up, 56},    {1, Side::Turn, 65},
                             {2, Side::Right, 192}, {2, Side::Down, 10},  {3, Side::Left, 16},
                             {3, Side::Down, 8},    {3, Side::Turn, 71},  {4, Side::Left, 105},
                             {4, Side::Up, 82},     {4, Side::Turn, 453}, {5, Side::Left, 27},
                             {5, Side::Down, 118},  {5, Side::Turn, 355}};
  for (std::size_t k = 0; k < std::size(holds); ++k)
    if (const std::string fault = HoldGroup(rig, *game, holds[k], k + 1 == std::size(holds));
        !fault.empty())
      return fault;
  const platform::Object* last = rig.scene().Find(game::levelext::GroupsView::Button(5, Side::Turn));
  if (last) rig.ReleaseAt(platform::InputAreaCentre(rig.scene(), *last));
  // The win, then the way back.
  rig.Wait(3.0);
  return "";
}

}  // namespace testing_support::levelext_visits
