/*
 * Runs a route puzzle on the scene: presses fill the model's route, and the indicator is redrawn
 * from it. Hooks() passes on Init(), which loads the saved route and then builds the scene
 * objects. Press(), Skip() and Reset() take the input lock, change the model, refresh the glyphs
 * and end in MoveEnd(). There an unfinished route is saved and the lock released, while a full one
 * is walked out under the lock and leads to Win() or back to Reset(). Before Init() has run or
 * once the win event is done, these three do nothing.
 */
#include "game/levels/levelext/rm_timelessness/silverwaterfall_path.h"

#include <cmath>
#include <cstddef>
#include <numbers>

#include "game/levels/common/content/content_actions.h"
#include "game/shared/world.h"

namespace game::levelext {

namespace {

using platform::Num;
using Model = SilverwaterfallPathModel;

constexpr const char* kPressSound = "audio/levelext/aud_clk_button";
constexpr const char* kResetSound = "audio/levelext/aud_reset_compass";
constexpr const char* kStepSound = "audio/levelext/aud_step_";
constexpr const char* kWinSound = "aud_map_crumple";
constexpr double kFullTurn = 2.0 * std::numbers::pi;
// Angles built from pi and read back from the scene may differ by rounding, so equality needs a
// tolerance.
constexpr double kSameAngle = 1e-6;
constexpr double kTwitch = 0.1;
constexpr double kHoverSeconds = 0.3;
constexpr double kPlayerFade = 1.5;
constexpr int kTurnCurve = 3;
// The start cell's place and the figure's angle there.
constexpr double kStartX = 44.0;
// Both values repeat Model::X and Model::Y for kStart {7, 2}: 12 + 32 * 1 = 44 and -106 + 32 * 6 =
// 86. A change to the start cell or the field has to be made here too.
constexpr double kStartY = 86.0;

double Normalised(double angle) {
  // fmod keeps the sign of its argument, so a negative rest is lifted by one turn: -pi/2 becomes
  // 3pi/2.
  const double a = std::fmod(angle, kFullTurn);
  return a < 0.0 ? a + kFullTurn : a;
}

// The turn from `from` to `to` the shorter way, in (-pi, pi].
double ShorterTurn(double from, double to) {
  // Both angles lie within one turn, so a single correction is enough. From up (0) to right
  // (-pi/2) the difference is 3pi/2, which becomes -pi/2.
  double d = Normalised(to) - Normalised(from);
  if (d > std::numbers::pi) d -= kFullTurn;
  if (d <= -std::numbers::pi) d += kFullTurn;
  return d;
}

ContentActions Acts(const GameModule& room) { return ContentActions(room.world(), room.Name()); }

platform::Handler OnButton(World& world, std::function<void()> fn) {
  return platform::Handler{world.platform().lifetime().Current(),
                           [fn = std::move(fn)](const platform::Value&) { fn(); }};
}

}  // namespace

// `state_` refers to `model_`, and `puzzle_` is given `state_`, so the header has to declare them
// in this order. The callbacks hold `this`, so the object must stay at one address, and `owner`
// has to outlive it.
SilverwaterfallPath::SilverwaterfallPath(const GameModule& owner, StepFn win)
    : owner_(owner),
      win_(std::move(win)),
      puzzle_(PuzzleSpec{.name = kName,
                         .room = owner.Name(),
                         .zone = kZone,
                         .saved_field = kSavedField,
                         .skip = [this] { Skip(); },
                         .reset = [this] { Reset(); }},
              state_) {}

World& SilverwaterfallPath::world() const { return owner_.world(); }

ZoneHooks SilverwaterfallPath::Hooks() {
  return puzzle_.FramedHooks(owner_, kName, [this] { Init(); });
}

// The order matters: SavedSlot() needs the progress type, and Build() draws the route that Load()
// has read. A second run would find the templates already deleted, hence the `built_` guard.
void SilverwaterfallPath::Init() {
  if (built_) return;
  progress_type_ = world().record().currentprogress;
  Load();
  Build();
  built_ = true;
}

// Points into the live record, so a write through it changes the record itself. It is null while
// the win event has no entry, and an `extra` that is no object is replaced by an empty one.
platform::Value* SilverwaterfallPath::SavedSlot() const {
  auto set = world().record().progress.find(progress_type_);
  if (set == world().record().progress.end()) return nullptr;
  auto entry = set->second.events.find(kWinEvent);
  if (entry == set->second.events.end()) return nullptr;
  platform::Value& extra = entry->second.extra;
  if (!extra.is_object()) extra = platform::Value::object();
  return &extra;
}

// A saved route is outside input: anything but 0 to 13 directions starts
// the puzzle empty, and the empty route is saved in its place.
void SilverwaterfallPath::Load() {
  model_.Reset();
  platform::Value* extra = SavedSlot();
  // No entry or no field is an ordinary fresh start and leaves no trace.
  if (!extra || !extra->contains(kSavedField)) return;
  if (state_.Load((*extra)[kSavedField])) return;
  // Traced before Save(), which overwrites the bad value.
  Acts(owner_).Trace("path puzzle '" + std::string(kName) + "': bad saved state " +
                     platform::ForTrace((*extra)[kSavedField]) + "; starts empty");
  model_.Reset();
  Save();
}

// Without an entry to write to, the route lives in the model only.
void SilverwaterfallPath::Save() const {
  platform::Value* extra = SavedSlot();
  if (!extra) return;
  (*extra)[kSavedField] = SilverwaterfallPathState::ToSaved(model_.state);
}

void SilverwaterfallPath::Build() {
  platform::SceneGraph& scene = world().platform().scene();
  for (int n = 1; n <= Model::kDirections; ++n) BindButton(n);
  scene.SetNum(kPlayer, Num::pos_x, kStartX);
  scene.SetNum(kPlayer, Num::pos_y, kStartY);
  scene.SetNum(kPlayer, Num::ang, 0.0);
  scene.SetNum(kPlayer, Num::alp, 1.0);
  // Each slot gets a copy of all four glyphs at the same place, 56 in all, and alpha later picks
  // the one that shows. The clone's suffix has to agree with Glyph().
  for (int slot = 1; slot <= Model::kWayLength; ++slot)
    for (int d = 1; d <= Model::kDirections; ++d) {
      const std::string glyph = Glyph(d, slot);
      if (!scene.Clone(GlyphTemplate(d), "_" + std::to_string(slot), kRoot)) continue;
      scene.Attach(glyph, Slot(slot));
      scene.SetNum(glyph, Num::pos_x, 0.0);
      scene.SetNum(glyph, Num::pos_y, 0.0);
      scene.SetNum(glyph, Num::pos_z, 0.0);
      scene.SetNum(glyph, Num::visible, 1.0);
    }
  // Templates go only after the last slot has been cloned from them.
  for (int d = 1; d <= Model::kDirections; ++d) scene.Delete(GlyphTemplate(d));
  scene.SetNum(kPanel, Num::alp, 1.0);
  // Needs the clones from above; a restored route appears at once, without a fade.
  UpdateIndicator(false);
  // One footprint for each step of the route, hidden until Walk() places it. The wrong step needs
  // no copies, as a walk ends at its first one.
  for (int step = 1; step <= Model::kWayLength; ++step)
    if (scene.Clone(kStep, "_" + std::to_string(step), kRoot))
      scene.SetNum(Footprint(step), Num::alp, 0.0);
  scene.Delete(kStep);
  scene.SetNum(kWrongStep, Num::alp, 0.0);
}

void SilverwaterfallPath::BindButton(int n) {
  platform::SceneGraph& scene = world().platform().scene();
  const std::string name = Button(n);
  if (!scene.Exists(name)) {
    Acts(owner_).Trace("path puzzle: no button '" + name + "' to bind");
    return;
  }
  scene.SetHandler(name, platform::InputEvent::MouseDown,
                   OnButton(world(), [this, n] { Press(n); }));
  scene.SetHandler(name, platform::InputEvent::MouseEnter,
                   OnButton(world(), [this, n] { Hover(n, true); }));
  scene.SetHandler(name, platform::InputEvent::MouseLeave,
                   OnButton(world(), [this, n] { Hover(n, false); }));
  scene.SetNum(ButtonLight(n), Num::alp, 0.0);
}

void SilverwaterfallPath::Hover(int n, bool in) const {
  const ContentActions act = Acts(owner_);
  act.Cursor(in ? "CURSOR_HAND" : "CURSOR_DEFAULT");
  const std::string light = ButtonLight(n);
  const double now = world().platform().scene().GetNum(light, Num::alp);
  // The time shrinks with the way left, so the speed stays the same when the pointer turns back
  // midway: entering at alpha 0.4 takes 0.6 * 0.3 = 0.18 s, leaving there 0.12 s.
  const double seconds = (in ? 1.0 - now : now) * kHoverSeconds;
  act.Animate(light, Num::alp, {{.time = 0.0, .value = now}, {.time = seconds, .value = in ? 1.0 : 0.0}});
}

void SilverwaterfallPath::UpdateIndicator(bool animated) const {
  platform::SceneGraph& scene = world().platform().scene();
  const ContentActions act = Acts(owner_);
  for (int slot = 1; slot <= Model::kWayLength; ++slot)
    for (int d = 1; d <= Model::kDirections; ++d) {
      const std::size_t i = static_cast<std::size_t>(slot - 1);
      // Slots count from 1 and the route from 0. For the route 1, 4 slot 1 shows glyph 1, slot 2
      // shows glyph 4, and the later slots have all their glyphs at 0.
      const double target = i < model_.state.size() && model_.state[i] == d ? 1.0 : 0.0;
      const std::string glyph = Glyph(d, slot);
      if (!animated) {
        scene.SetNum(glyph, Num::alp, target);
        continue;
      }
      act.Animate(glyph, Num::alp,
                  {{.time = 0.0, .value = scene.GetNum(glyph, Num::alp)},
                   {.time = kGlyphSeconds, .value = target}});
    }
}

// The same direction again twitches the arrow; another turns it the short way.
void SilverwaterfallPath::TurnArrow(int direction) const {
  const ContentActions act = Acts(owner_);
  // The shadow is turned from the arrow's angle, not its own, so the two stay together.
  const double now = world().platform().scene().GetNum(kArrow, Num::ang);
  const double target = Model::Angle(direction);
  const double turn = ShorterTurn(now, target);
  for (const char* arrow : {kArrow, kArrowShadow}) {
    if (std::abs(turn) < kSameAngle) {
      act.Animate(arrow, Num::ang,
                  {{.time = 0.0, .value = now},
                   {.time = 0.05, .value = now + kTwitch},
                   {.time = 0.15, .value = now - kTwitch},
                   {.time = 0.2, .value = now}});
      continue;
    }
    // Grows more slowly than the angle: a quarter turn takes about 0.3 s, a half turn about 0.5 s.
    const double seconds = std::pow(std::abs(turn) / 8.0, 0.75);
    // Ends at `now + turn` rather than at `target`, which could lie a full turn away and spin the
    // arrow the long way.
    act.Animate(arrow, Num::ang, {{.time = 0.0, .value = now}, {.time = seconds, .value = now + turn}},
                {}, kTurnCurve);
  }
}

void SilverwaterfallPath::Press(int button) {
  if (!built_ || Acts(owner_).Done(kWinEvent)) return;
  const ContentActions act = Acts(owner_);
  act.Lock(true);
  act.Sound(kPressSound);
  // A refused direction or a full route changes nothing, so the lock taken above is given back
  // here; otherwise MoveEnd() sees to it.
  if (!model_.Press(button)) {
    act.Lock(false);
    return;
  }
  TurnArrow(button);
  UpdateIndicator(true);
  MoveEnd();
}

// Only an unfinished route is saved, so a save holds at most 13 directions. On a full one the lock
// stays on until the walk is over.
void SilverwaterfallPath::MoveEnd() {
  const ContentActions act = Acts(owner_);
  switch (model_.Check()) {
    case Model::Result::Continue:
      Save();
      act.Lock(false);
      return;
    case Model::Result::Win:
      return Walk([this] { Win(); });
    case Model::Result::Lose:
      return Walk([this] {
        // Released first because Reset() takes the lock itself and gives it back through its own
        // MoveEnd().
        Acts(owner_).Lock(false);
        Reset();
      });
  }
}

// Places and times all footprints up front from `anim_way`, which Check() has just filled, then
// calls `end` once the last one has appeared.
void SilverwaterfallPath::Walk(StepFn end) const {
  platform::SceneGraph& scene = world().platform().scene();
  const ContentActions act = Acts(owner_);
  act.Animate(kPlayer, Num::alp, {{.time = 0.0, .value = 1.0}, {.time = kPlayerFade, .value = 0.0}});
  Model::Cell at = Model::kStart;
  const std::size_t n = model_.anim_way.size();
  for (std::size_t i = 0; i < n; ++i) {
    const int direction = model_.anim_way[i];
    // Moved before placing, so a print lies on the cell that the step reaches and none lies on the
    // start cell.
    at = Model::Moved(at, direction);
    const double k = static_cast<double>(i);
    const std::string print =
        direction == Model::kWinRoute[i] ? Footprint(static_cast<int>(i) + 1) : kWrongStep;
    scene.SetNum(print, Num::pos_x, Model::X(at));
    scene.SetNum(print, Num::pos_y, Model::Y(at));
    scene.SetNum(print, Num::ang, Model::Angle(direction));
    std::vector<ContentActions::TrackKey> keys = {{.time = 0.0, .value = 0.0}};
    // Holds the print hidden until its turn. The third one (i = 2) starts at 0.6 s, is full at 0.9
    // s and gone at 2.1 s. The first needs no such key, as it would fall on time 0 again.
    if (i > 0) keys.push_back({.time = kStepSeconds * k, .value = 0.0});
    keys.push_back({.time = kStepSeconds * (k + 1.0), .value = 1.0});
    keys.push_back({.time = kStepSeconds * (k + 5.0), .value = 0.0});
    act.Animate(print, Num::alp, keys);
  }
  StepSounds(static_cast<int>(n));
  // A full walk of 14 steps ends after 4.2 s, while the last prints are still fading.
  act.After(kStepSeconds * static_cast<double>(n), std::move(end));
}

// One footstep at once and one every 0.3 s after, each of the six drawn anew.
void SilverwaterfallPath::StepSounds(int left) const {
  if (left <= 0) return;
  const auto k = world().platform().random().Int(1, 6);
  Acts(owner_).Sound(kStepSound + std::to_string(k));
  // Stops at the last step, so a walk of five sounds from 0 to 1.2 s and ends at 1.5 s.
  if (left > 1) Acts(owner_).After(kStepSeconds, [this, left] { StepSounds(left - 1); });
}

// The lock from the last press or skip stays on through the wait and the toy's animation, and is
// released just before the room's `win_` runs.
void SilverwaterfallPath::Win() {
  Acts(owner_).After(kWinWait, [this] {
    const ContentActions act = Acts(owner_);
    act.Fade(kPanel, 1.0, 0.0, kGlyphSeconds);
    act.SetNum(kMap, Num::alp, 0.0);
    act.SetNum(kToyAnim, Num::alp, 1.0);
    act.Play(
        kToyAnim,
        [this] {
          Acts(owner_).Lock(false);
          // A second arrival grants nothing twice.
          if (!Acts(owner_).Done(kWinEvent) && win_) win_();
        },
        std::string(kWinSound));
  });
}

void SilverwaterfallPath::Skip() {
  if (!built_ || Acts(owner_).Done(kWinEvent)) return;
  Acts(owner_).Lock(true);
  // Fills in the whole winning route, so MoveEnd() takes the same walk and win as a played one.
  model_.Skip();
  UpdateIndicator(true);
  MoveEnd();
}

// The arrow keeps its angle, and a lost walk's footprints finish their fade.
void SilverwaterfallPath::Reset() {
  if (!built_ || Acts(owner_).Done(kWinEvent)) return;
  const ContentActions act = Acts(owner_);
  act.Lock(true);
  act.Sound(kResetSound);
  model_.Reset();
  ClearView();
  UpdateIndicator(true);
  // The route is empty now, so this saves the empty route and releases the lock.
  MoveEnd();
}

void SilverwaterfallPath::ClearView() const {
  const ContentActions act = Acts(owner_);
  // A walk lost within its first four steps ends before the 1.5 s fade of the player does, so the
  // fade is stopped before alpha is set back to 1.
  act.StopFade(kPlayer);
  act.SetNum(kPlayer, Num::pos_x, kStartX);
  act.SetNum(kPlayer, Num::pos_y, kStartY);
  act.SetNum(kPlayer, Num::ang, 0.0);
  act.SetNum(kPlayer, Num::alp, 1.0);
}

// Lists the templates and the single step, not the numbered copies, which Build() makes itself.
std::vector<std::string> SilverwaterfallPath::Objects() {
  std::vector<std::string> out = {kRoot,  kPlayer, kArrow, kArrowShadow, kStep,
                                  kWrongStep, kPanel, kMap, kToyAnim};
  for (int n = 1; n <= Model::kDirections; ++n) {
    out.push_back(Button(n));
    out.push_back(ButtonLight(n));
    out.push_back(GlyphTemplate(n));
  }
  for (int slot = 1; slot <= Model::kWayLength; ++slot) out.push_back(Slot(slot));
  return out;
}

}  // namespace game::levelext
