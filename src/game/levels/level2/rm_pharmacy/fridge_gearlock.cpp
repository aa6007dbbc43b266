/*
 * Runs the gear lock in the pharmacy's fridge, where each button press moves the gears to a new
 * state and the lock opens when they reach the winning one. Press, skip and reset all go one way:
 * TakesMove claims the move, Move writes the new state into the model, Turn animates the gears
 * towards it, and MoveEnd saves the state or hands over to Won. The model therefore holds the
 * target while the scene is still turning. Init has to run before any move is taken, and it builds
 * the lock only once.
 */
#include "game/levels/level2/rm_pharmacy/fridge_gearlock.h"

#include <cmath>
#include <numbers>

#include "game/levels/common/content/content_actions.h"
#include "game/shared/world.h"

namespace game::level2 {

namespace {

using platform::Num;
using Model = FridgeGearLockModel;

constexpr const char* kPressSound = "audio/level2/aud_clk_controller";
constexpr double kSameAngle = 1e-6;
constexpr double kFullTurn = 2.0 * std::numbers::pi;

// Built anew at each call, so no copy of the room's actions is held between moves.
ContentActions LockActs(const GameModule& room) {
  return ContentActions(room.world(), room.Name());
}

// The start moved by a full turn when start and target lie more than half
// a turn apart, so that the gear takes the shorter way.
double NearerStart(double from, double to) {
  // With from at 0 and to at three quarters of a turn (4.71), the start becomes 6.28 and the gear
  // goes back a quarter turn instead of forward three. At exactly half a turn the start stays as
  // it is.
  if (to - from > kFullTurn / 2.0) return from + kFullTurn;
  if (from - to > kFullTurn / 2.0) return from - kFullTurn;
  return from;
}

// The handler carries the lifetime that is current when it is bound, and drops the event's value,
// since the button's number is all that the callback needs.
platform::Handler OnButton(World& world, std::function<void(int)> fn, int button) {
  return platform::Handler{world.platform().lifetime().Current(),
                           [fn = std::move(fn), button](const platform::Value&) { fn(button); }};
}

}  // namespace

// The callbacks given to the puzzle capture this object's address, so the lock must stay where it
// was built while the puzzle can call them.
FridgeGearLock::FridgeGearLock(const GameModule& owner, StepFn win)
    : owner_(owner),
      win_(std::move(win)),
      puzzle_(PuzzleSpec{.name = kName,
                         .room = owner.Name(),
                         .zone = kZone,
                         .show = [this] { SetAtOnce(); },
                         .saved_field = kSavedField,
                         .skip = [this] { Skip(); },
                         .reset = [this] { Reset(); }},
              state_) {}

World& FridgeGearLock::world() const { return owner_.world(); }

ZoneHooks FridgeGearLock::Hooks() {
  return puzzle_.FramedHooks(owner_, kName, [this] { Init(); });
}

void FridgeGearLock::ShowFrame() const { LockActs(owner_).ShowMiniGame(kName); }

// The saved state is loaded before Build, because Build ends by setting the gears and the words
// from the model.
void FridgeGearLock::Init() {
  if (built_) return;
  LoadSaved();
  Build();
  built_ = true;
}

// A saved state is outside input: anything the buttons cannot reach starts
// the lock over, and the start is saved in its place.
void FridgeGearLock::LoadSaved() {
  puzzle_.Restore(world(), "is no reachable state; starts from {0, 0, 0}");
}

// More than a test: a true answer has already set moving_ and taken the room's lock. The caller
// must then start a Move, whose end gives both back.
bool FridgeGearLock::TakesMove() {
  if (!built_ || ending_ || moving_ || LockActs(owner_).Done(kWinEvent)) return false;
  moving_ = true;
  LockActs(owner_).Lock(true);
  return true;
}

void FridgeGearLock::Press(int button) {
  if (!TakesMove()) return;
  Move(Model::Pressed(model_.gears, button), false);
  LockActs(owner_).Sound(kPressSound);
}

// A move under way refuses the next, which keeps skip and reset out of it.
void FridgeGearLock::Skip() {
  if (!TakesMove()) return;
  Move(Model::kWin, false);
}

void FridgeGearLock::Reset() {
  if (!TakesMove()) return;
  Move(Model::kStart, true);
}

void FridgeGearLock::Move(Model::State to, bool is_reset) {
  model_.gears = to;
  Turn(is_reset, [this] { MoveEnd(); });
}

// An ordinary move is saved before input is released. On a win the function leaves early with
// moving_ still set, so nothing can be pressed during the wait.
void FridgeGearLock::MoveEnd() {
  if (model_.gears == Model::kWin) return Won();
  puzzle_.Save(world());
  moving_ = false;
  LockActs(owner_).Lock(false);
}

// The winning state is not saved; a second arrival grants nothing twice.
void FridgeGearLock::Won() {
  // Nothing here clears this flag again, so presses, skip and reset stay refused even after
  // moving_ falls.
  ending_ = true;
  RootInput(false);
  LockActs(owner_).After(kWinWait, [this] {
    moving_ = false;
    if (LockActs(owner_).Done(kWinEvent)) return;
    // The win sequence takes the lock again in the same step.
    LockActs(owner_).Lock(false);
    if (win_) win_();
  });
}

void FridgeGearLock::Build() {
  RootInput(true);
  for (int button = 1; button <= Model::kGears; ++button) Bind(button);
  SetAtOnce();
}

// A missing button is logged and passed over, and the others are still bound. Numbers start at 1
// and go to the model as they are.
void FridgeGearLock::Bind(int button) {
  platform::SceneGraph& scene = world().platform().scene();
  const std::string name = Button(button);
  if (!scene.Exists(name)) {
    world().log().Write("gear lock: no button '" + name + "' to bind");
    return;
  }
  scene.SetHandler(name, platform::InputEvent::MouseDown,
                   OnButton(
                       world(), [this](int b) { Press(b); }, button));
  scene.SetHandler(name, platform::InputEvent::MouseEnter,
                   OnButton(
                       world(), [this](int) { LockActs(owner_).Cursor("CURSOR_HAND"); }, button));
  scene.SetHandler(
      name, platform::InputEvent::MouseLeave,
      OnButton(
          world(), [this](int) { LockActs(owner_).Cursor("CURSOR_DEFAULT"); }, button));
}

// Gears count from 1 in the scene's names and from 0 in the model, hence gear - 1.
void FridgeGearLock::SetAtOnce() const {
  platform::SceneGraph& scene = world().platform().scene();
  for (int gear = 1; gear <= Model::kGears; ++gear)
    scene.SetNum(Gear(gear), Num::ang, Model::Angle(model_.gears[gear - 1]));
  ShowPositions();
}

// A quarter turn looks like no turn on a square gear: the words say where it stands.
void FridgeGearLock::ShowPositions() const {
  platform::SceneGraph& scene = world().platform().scene();
  for (int gear = 1; gear <= Model::kGears; ++gear)
    for (int position = 0; position < Model::kPositions; ++position)
      scene.SetNum(Reading(gear, position), Num::alp,
                   position == model_.gears[gear - 1] ? 1.0 : 0.0);
}

// The current angle is read from the scene, since the model already holds the target. Only the
// first key is shifted by NearerStart; the last is always the target, so full turns do not pile
// up. On a reset, gears that already stand right wiggle, so that the reset is seen to answer. The
// words change after the turn and before end runs.
void FridgeGearLock::Turn(bool is_reset, StepFn end) const {
  platform::SceneGraph& scene = world().platform().scene();
  const ContentActions act = LockActs(owner_);
  for (int gear = 1; gear <= Model::kGears; ++gear) {
    const std::string name = Gear(gear);
    const double target = Model::Angle(model_.gears[gear - 1]);
    const double now = scene.GetNum(name, Num::ang);
    if (std::abs(now - target) > kSameAngle)
      act.Animate(name, Num::ang,
                  {{.time = 0.0, .value = NearerStart(now, target)},
                   {.time = kTurnSeconds, .value = target}},
                  {}, kEase);
    else if (is_reset)
      Wiggle(name, now);
  }
  act.After(kTurnSeconds, [this, end = std::move(end)] {
    ShowPositions();
    if (end) end();
  });
}

// The keys end at three quarters of the turn time, back on the starting angle, so the wiggle is
// over before the move's end is called.
void FridgeGearLock::Wiggle(const std::string& gear, double at) const {
  const double q = kTurnSeconds / 4.0;
  LockActs(owner_).Animate(gear, Num::ang,
                           {{.time = 0.0, .value = at},
                            {.time = q, .value = at + kWiggle},
                            {.time = 2 * q, .value = at - kWiggle},
                            {.time = 3 * q, .value = at}});
}

void FridgeGearLock::RootInput(bool on) const {
  world().platform().scene().SetNum(kRoot, Num::input, on ? 1.0 : 0.0);
}

// Gives the root and, for each gear, its button, gear, goal and one reading per position. Names
// that Bind, Turn and ShowPositions use come from the same helpers.
std::vector<std::string> FridgeGearLock::Objects() {
  std::vector<std::string> out = {kRoot};
  for (int i = 1; i <= Model::kGears; ++i) {
    out.push_back(Button(i));
    out.push_back(Gear(i));
    out.push_back(Goal(i));
    for (int position = 0; position < Model::kPositions; ++position)
      out.push_back(Reading(i, position));
  }
  return out;
}

}  // namespace game::level2
