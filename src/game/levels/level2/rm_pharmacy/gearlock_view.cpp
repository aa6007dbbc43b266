/*
 * Draws gear states by setting or animating the gears' angles, and routes mouse input on the turn
 * buttons to the caller's functions. Build makes the lock ready for input; Turn later starts from
 * the angles the scene holds, since the view remembers no state of its own.
 */
#include "game/levels/level2/rm_pharmacy/gearlock_view.h"

#include <cmath>
#include <numbers>

#include "game/levels/common/content/content_actions.h"
#include "game/shared/world.h"

namespace game::level2 {

namespace {

using platform::Num;
// Angles closer than this count as equal, so rounding does not start a turn for a gear already in
// place.
constexpr double kSameAngle = 1e-6;
constexpr double kFullTurn = 2.0 * std::numbers::pi;

// The start moved by a full turn when start and target lie more than half
// a turn apart, so that the gear takes the shorter way.
double NearerStart(double from, double to) {
  // From position 7 to 0, the start 5.65 lies more than pi above the target, so it becomes -0.63
  // and the gear goes on by a tenth of a turn instead of back by nine tenths.
  if (to - from > kFullTurn / 2.0) return from + kFullTurn;
  if (from - to > kFullTurn / 2.0) return from - kFullTurn;
  return from;
}

// The function is moved into the handler, which therefore does not depend on the caller's
// GearLockButtons staying alive; an empty one makes the event do nothing.
platform::Handler OnButton(World& world, std::function<void(int)> fn, int button) {
  return platform::Handler{world.platform().lifetime().Current(),
                           [fn = std::move(fn), button](const platform::Value&) {
                             if (fn) fn(button);
                           }};
}

}  // namespace

World& GearLockView::world() const { return owner_.world(); }

void GearLockView::Build(const GearLockButtons& buttons, const GearLockModel::State& state) const {
  RootInput(true);
  for (int button = 1; button <= GearLockModel::kGears; ++button) Bind(button, buttons);
  SetAtOnce(state);
}

void GearLockView::Bind(int button, const GearLockButtons& buttons) const {
  platform::SceneGraph& scene = world().platform().scene();
  const std::string name = Button(button);
  if (!scene.Exists(name)) {
    world().log().Write("gear lock: no button '" + name + "' to bind");
    return;
  }
  scene.SetHandler(name, platform::InputEvent::MouseDown, OnButton(world(), buttons.down, button));
  scene.SetHandler(name, platform::InputEvent::MouseEnter,
                   OnButton(world(), buttons.enter, button));
  scene.SetHandler(name, platform::InputEvent::MouseLeave,
                   OnButton(world(), buttons.leave, button));
}

void GearLockView::SetAtOnce(const GearLockModel::State& state) const {
  platform::SceneGraph& scene = world().platform().scene();
  for (int gear = 1; gear <= GearLockModel::kGears; ++gear)
    scene.SetNum(Gear(gear), Num::ang, GearLockModel::Angle(state[gear - 1]));
}

void GearLockView::Turn(const GearTurn& turn) const {
  platform::SceneGraph& scene = world().platform().scene();
  const ContentActions act(world(), owner_.Name());
  for (int gear = 1; gear <= GearLockModel::kGears; ++gear) {
    const std::string name = Gear(gear);
    const double target = GearLockModel::Angle(turn.to[gear - 1]);
    const double now = scene.GetNum(name, Num::ang);
    // Just the start is shifted by a full turn. The tween ends on the table's own angle, so the
    // next comparison works on unshifted angles again.
    if (std::abs(now - target) > kSameAngle)
      act.Animate(name, Num::ang,
                  {{.time = 0.0, .value = NearerStart(now, target)},
                   {.time = kTurnSeconds, .value = target}},
                  {}, kEase);
    else if (turn.is_reset)
      Wiggle(name, now);
  }
  // Timed apart from the tweens, so the end comes even when no gear had to move.
  act.After(kTurnSeconds, turn.end);
}

void GearLockView::Wiggle(const std::string& gear, double at) const {
  // The keys fall at 0, 0.075, 0.15 and 0.225 s, so the gear is back at its angle before Turn's
  // end runs.
  const double q = kTurnSeconds / 4.0;
  ContentActions(world(), owner_.Name())
      .Animate(gear, Num::ang,
               {{.time = 0.0, .value = at},
                {.time = q, .value = at + kWiggle},
                {.time = 2 * q, .value = at - kWiggle},
                {.time = 3 * q, .value = at}});
}

void GearLockView::RootInput(bool on) const {
  world().platform().scene().SetNum(kRoot, Num::input, on ? 1.0 : 0.0);
}

}  // namespace game::level2
