/*
 * Plays the swap game on the scene: a click goes to the model, its answer is drawn as a tint or a
 * slide, and the move ends in MoveEnd, which either saves the order or passes to Won. Init loads
 * the order before Build, because placing the stones reads it. Moves run one at a time: TakesMove
 * sets moving_ and takes the input lock, and MoveEnd or Won gives both back, so each path through
 * a click, skip or reset has to reach one of them.
 */
#include "game/levels/level3/rm_tower/ghostlystone_swap.h"

#include <cmath>

#include "game/levels/common/content/content_actions.h"
#include "game/shared/world.h"

namespace game::level3 {

namespace {

using platform::Num;
using Model = GhostlyStoneSwapModel;

constexpr const char* kSelectSound = "audio/level3/aud_clk_head";
constexpr const char* kSwapSound = "audio/level3/aud_heads_replace";
constexpr double kSelectedTint[] = {0.5, 1.0, 0.5};
// Positions are doubles that have been through an animation, so they are compared with a tolerance
// and not for equality.
constexpr double kSamePlace = 1e-6;
// Half the side of a stone's click area, which is centred on the stone: it starts at -30, -30 and
// is 60 wide and 60 high.
constexpr double kInputHalf = 30.0;

ContentActions Acts(const GameModule& room) { return ContentActions(room.world(), room.Name()); }

platform::Handler OnStone(World& world, std::function<void(int)> fn, int stone) {
  return platform::Handler{world.platform().lifetime().Current(),
                           [fn = std::move(fn), stone](const platform::Value&) { fn(stone); }};
}

}  // namespace

// Members are set up in the order the class declares them, so model_ and state_ exist when puzzle_
// receives state_. The lambdas hold `this`, and state_ refers to model_, so the game must not be
// copied or moved.
GhostlyStoneSwap::GhostlyStoneSwap(const GameModule& owner, StepFn win)
    : owner_(owner),
      win_(std::move(win)),
      puzzle_(PuzzleSpec{.name = kName,
                         .room = owner.Name(),
                         .zone = kZone,
                         .saved_field = kSavedField,
                         .skip = [this] { Skip(); },
                         .reset = [this] { Reset(); }},
              state_) {}

World& GhostlyStoneSwap::world() const { return owner_.world(); }

bool GhostlyStoneSwap::Due() const {
  const ContentActions act = Acts(owner_);
  return !act.Done(kWinEvent) && act.ParentsDone(kWinEvent);
}

// PreOpen builds the board even when the game is not due, so the stones lie in their places for a
// player who is only looking. Once the win event is done, Due is false and Close no longer hides
// the mini-game.
ZoneHooks GhostlyStoneSwap::Hooks() {
  return {.PreOpen = [this] { Init(); },
          .Open =
              [this] {
                if (Due()) MakePlayable();
              },
          .Close =
              [this] {
                if (Due()) Acts(owner_).HideMiniGame(kName);
              }};
}

void GhostlyStoneSwap::MakePlayable() const {
  RootInput(true);
  Acts(owner_).ShowMiniGame(kName);
}

// Later openings keep the board as it is in memory. built_ is set last, and until then TakesMove
// refuses moves, so no click reaches places_ before it is filled.
void GhostlyStoneSwap::Init() {
  if (built_) return;
  LoadSaved();
  Build();
  built_ = true;
}

// A saved order is outside input: anything but the eight positions, each
// once, starts the game over, and the start is saved in its place.
void GhostlyStoneSwap::LoadSaved() {
  model_.order = Model::kStart;
  // A won game shows the home order without reading the save: a win stores no order, so the entry
  // may still hold the last unsolved one.
  if (Acts(owner_).Done(kWinEvent)) {
    model_.order = Model::kWin;
    return;
  }
  const platform::Value* saved = puzzle_.Saved(world());
  // With no saved order the start set above stands; Load changes the model only when it accepts
  // the value.
  if (!saved || state_.Load(*saved)) return;
  world().log().Write("room puzzle 'ghostlystone3': bad saved state, starts over: " +
                      platform::ForTrace(*saved) + " is no order of the eight stones");
  model_.order = Model::kStart;
  puzzle_.Save(world());
}

// False means nothing was changed and the caller just returns. After true the caller owes a
// MoveEnd, or input stays locked.
bool GhostlyStoneSwap::TakesMove() {
  if (!built_ || moving_) return false;
  moving_ = true;
  Acts(owner_).Lock(true);
  return true;
}

void GhostlyStoneSwap::ClickStone(int stone) {
  if (!TakesMove()) return;
  // Read before the click, because the model clears its selection when it swaps.
  const std::optional<int> before = model_.selected;
  const std::optional<Model::Click> click = model_.ClickStone(stone);
  // A number outside 1 to 8 changes nothing, but the lock is already taken and has to be given
  // back.
  if (!click) return MoveEnd();
  switch (click->action) {
    case Model::Action::On:
      Tint(stone, true);
      MoveEnd();
      Acts(owner_).Sound(kSelectSound);
      return;
    case Model::Action::Off:
      Tint(stone, false);
      return MoveEnd();
    case Model::Action::Swap:
      // The stone clicked second was never tinted, so just the first one gets its colour back.
      Tint(before.value_or(click->other), false);
      return Swap(click->other, stone);
  }
}

// The model has already swapped the two entries, so each slide reads its new target. At the start,
// stones 1 and 4 stand on positions 8 and 1; after their swap stone 1 slides to 1 and stone 4 to
// 8. One timer ends the move for both.
void GhostlyStoneSwap::Swap(int first, int second) {
  SlideOne(first, true);
  SlideOne(second, true);
  Acts(owner_).After(kMoveSeconds, [this] { MoveEnd(); });
  Acts(owner_).Sound(kSwapSound);
}

// The selection is the player's: skip and reset leave it as it is.
void GhostlyStoneSwap::Skip() {
  if (!TakesMove()) return;
  // No win call is needed here: when the slide ends, MoveEnd finds the order solved and goes to
  // Won.
  model_.order = Model::kWin;
  Slide(false, [this] { MoveEnd(); });
}

void GhostlyStoneSwap::Reset() {
  if (!TakesMove()) return;
  // Stones that already stand on their start position shake, so a reset is visible even when
  // nothing has to move.
  model_.order = Model::kStart;
  Slide(true, [this] { MoveEnd(); });
}

void GhostlyStoneSwap::MoveEnd() {
  if (model_.Solved()) return Won();
  puzzle_.Save(world());
  moving_ = false;
  Acts(owner_).Lock(false);
}

// The home order is not saved, and the stones take no more clicks. The
// lock is released in every case, so a win met with the event already done
// leaves input free; the room's win takes it again in the same step.
void GhostlyStoneSwap::Won() {
  moving_ = false;
  RootInput(false);
  Acts(owner_).Lock(false);
  if (Acts(owner_).Done(kWinEvent)) return;
  if (win_) win_();
}

void GhostlyStoneSwap::Build() {
  platform::SceneGraph& scene = world().platform().scene();
  places_.clear();
  for (int position = 1; position <= Model::kStones; ++position) {
    const std::string name = Position(position);
    if (!scene.Exists(name))
      world().log().Write("swap game: no position '" + name + "' to read");
    // An entry is added even for a missing position, so that position p stays at index p - 1 and
    // the lookups remain in range.
    places_.emplace_back(scene.GetNum(name, Num::pos_x), scene.GetNum(name, Num::pos_y));
  }
  for (int stone = 1; stone <= Model::kStones; ++stone) Bind(stone);
  PlaceAtOnce();
}

void GhostlyStoneSwap::Bind(int stone) {
  platform::SceneGraph& scene = world().platform().scene();
  const std::string name = Stone(stone);
  if (!scene.Exists(name)) {
    // A missing stone is logged and left without handlers; the others are still bound.
    world().log().Write("swap game: no stone '" + name + "' to bind");
    return;
  }
  scene.SetNum(name, Num::input, 1.0);
  scene.SetNum(name, Num::inputrect_init, 1.0);
  scene.SetNum(name, Num::inputrect_x, -kInputHalf);
  scene.SetNum(name, Num::inputrect_y, -kInputHalf);
  scene.SetNum(name, Num::inputrect_w, 2 * kInputHalf);
  scene.SetNum(name, Num::inputrect_h, 2 * kInputHalf);
  scene.SetHandler(name, platform::InputEvent::MouseDown,
                   OnStone(
                       world(), [this](int s) { ClickStone(s); }, stone));
  scene.SetHandler(name, platform::InputEvent::MouseEnter,
                   OnStone(
                       world(), [this](int) { Acts(owner_).Cursor("CURSOR_HAND"); }, stone));
  scene.SetHandler(name, platform::InputEvent::MouseLeave,
                   OnStone(
                       world(), [this](int) { Acts(owner_).Cursor("CURSOR_DEFAULT"); }, stone));
}

// Selecting halves red and blue and keeps green full; letting go sets all three back to 1.0.
void GhostlyStoneSwap::Tint(int stone, bool selected) const {
  platform::SceneGraph& scene = world().platform().scene();
  const std::string name = Stone(stone);
  const Num channels[] = {Num::color_r, Num::color_g, Num::color_b};
  for (int c = 0; c < 3; ++c) scene.SetNum(name, channels[c], selected ? kSelectedTint[c] : 1.0);
}

void GhostlyStoneSwap::PlaceAtOnce() const {
  platform::SceneGraph& scene = world().platform().scene();
  for (int stone = 1; stone <= Model::kStones; ++stone) {
    // Both numbers count from 1 and both arrays from 0. At the start stone 1 has order[0] = 8, so
    // it is placed at places_[7].
    const auto& [x, y] = places_[model_.order[stone - 1] - 1];
    scene.SetNum(Stone(stone), Num::pos_x, x);
    scene.SetNum(Stone(stone), Num::pos_y, y);
  }
}

void GhostlyStoneSwap::Slide(bool shake, StepFn end) const {
  platform::SceneGraph& scene = world().platform().scene();
  for (int stone = 1; stone <= Model::kStones; ++stone) {
    const auto& [x, y] = places_[model_.order[stone - 1] - 1];
    const std::string name = Stone(stone);
    // Compared with the scene and not the old order, since the caller has already overwritten the
    // order with the target.
    const bool home = std::abs(scene.GetNum(name, Num::pos_x) - x) < kSamePlace &&
                      std::abs(scene.GetNum(name, Num::pos_y) - y) < kSamePlace;
    if (home && shake)
      ShakeOne(stone);
    else
      SlideOne(stone, false);
  }
  Acts(owner_).After(kMoveSeconds, std::move(end));
}

void GhostlyStoneSwap::SlideOne(int stone, bool lift) const {
  platform::SceneGraph& scene = world().platform().scene();
  const ContentActions act = Acts(owner_);
  const std::string name = Stone(stone);
  const auto& [x, y] = places_[model_.order[stone - 1] - 1];
  // A swapped stone is given another depth while it moves and gets its resting depth back when the
  // pos_y animation ends.
  if (lift) scene.SetNum(name, Num::pos_z, kLiftedDepth);
  act.Animate(name, Num::pos_x,
              {{.time = 0.0, .value = scene.GetNum(name, Num::pos_x)},
               {.time = kMoveSeconds, .value = x}});
  act.Animate(name, Num::pos_y,
              {{.time = 0.0, .value = scene.GetNum(name, Num::pos_y)},
               {.time = kMoveSeconds, .value = y}},
              [this, name, lift] {
                if (lift)
                  world().platform().scene().SetNum(name, Num::pos_z, kRestingDepth);
              });
}

// With x = 100 the stone goes to 95, then 105, and is back at 100 after kMoveSeconds, the same
// moment Slide's timer fires.
void GhostlyStoneSwap::ShakeOne(int stone) const {
  const std::string name = Stone(stone);
  const double at = world().platform().scene().GetNum(name, Num::pos_x);
  Acts(owner_).Animate(name, Num::pos_x,
                       {{.time = 0.0, .value = at},
                        {.time = 0.075, .value = at - kShake},
                        {.time = 0.225, .value = at + kShake},
                        {.time = kMoveSeconds, .value = at}});
}

void GhostlyStoneSwap::RootInput(bool on) const {
  world().platform().scene().SetNum(kRoot, Num::input, on ? 1.0 : 0.0);
}

std::vector<std::string> GhostlyStoneSwap::Objects() {
  std::vector<std::string> out = {kRoot};
  for (int i = 1; i <= Model::kStones; ++i) {
    out.push_back(Stone(i));
    out.push_back(Position(i));
  }
  return out;
}

}  // namespace game::level3
