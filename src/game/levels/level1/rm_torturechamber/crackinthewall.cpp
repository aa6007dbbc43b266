/*
 * Runs a wall puzzle in which the right points are clicked in order among decoys. Opening the zone
 * binds the clicks, restores a saved step and goes through Advance(), the path that a right click
 * and a restart also take: it draws the found point, offers the next pool, then saves the new step
 * or wins. Attach() must come before the zone's hooks run, because they use the world pointer
 * unchecked. Input is locked during each change, and the flag won_ keeps the final lock from being
 * lifted early.
 */
#include "game/levels/level1/rm_torturechamber/crackinthewall.h"

#include <fmt/format.h>

#include "game/levels/common/content/content_actions.h"
#include "game/levels/common/room_pattern/alpha_keys.h"
#include "game/shared/world.h"

namespace game::level1 {

using platform::Num;

namespace {

constexpr const char* kWall = "spr_crackinthewall_wall";
constexpr const char* kOverWall = "spr_crackinthewall_ower_wall";
constexpr const char* kBall = "anm_crackinthewall_use_hanging_ball";
constexpr const char* kCrash = "anm_crackinthewall_crash_wall";
constexpr const char* kCrashSound = "audio/level1/aud_crash_brickwall";
constexpr const char* kWrongSound = "audio/level1/aud_clk_wrong_brick";
constexpr const char* kBrickSound = "audio/level1/aud_clk_crack_brick_";

ContentActions Act(World& world) { return ContentActions(world, CrackInTheWall::kName); }

}  // namespace

std::string CrackInTheWall::ClickArea(int i) {
  return fmt::format("obj_crackinthewall_point_{}", i);
}
std::string CrackInTheWall::Highlight(int i) {
  return fmt::format("spr_crackinthewall_point_{}_add", i);
}
// Differs from Highlight() only by the missing _add: this is the point once found, numbered by
// step, while the highlight marks a point on offer.
std::string CrackInTheWall::FoundPoint(int k) {
  return fmt::format("spr_crackinthewall_point_{}", k);
}
std::string CrackInTheWall::Segment(int k) { return fmt::format("spr_crackinthewall_crack_{}", k); }
std::string CrackInTheWall::Icon(int k) { return fmt::format("spr_crackinthewall_icon_{}_add", k); }

// With 17 points and 5 steps this gives 5 + 2 * 17 + 3 * 5 = 54 names.
std::vector<std::string> CrackInTheWall::Objects() {
  std::vector<std::string> out = {kLayer, kWall, kOverWall, kBall, kCrash};
  for (int i = 1; i <= kPoints; ++i) {
    out.push_back(ClickArea(i));
    out.push_back(Highlight(i));
  }
  for (int k = 1; k <= kSteps; ++k) {
    out.push_back(FoundPoint(k));
    out.push_back(Segment(k));
    out.push_back(Icon(k));
  }
  return out;
}

// The callbacks hold this, so the object must stay at its address while the puzzle can call them.
// The header declares state_ before puzzle_, which means it is already built when passed in here.
CrackInTheWall::CrackInTheWall()
    : puzzle_(PuzzleSpec{.name = kName,
                         .room = kRoom,
                         .zone = kZone,
                         .layer = kLayer,
                         .saved_field = kSavedField,
                         .serves = PuzzleServes::AnyEvent,
                         .skip = [this] { Win(); },
                         .reset = [this] { Restart(); },
                         .busy = [this] { return won_; }},
              state_) {}

void CrackInTheWall::Attach(World& world, StepFn after_win) {
  world_ = &world;
  after_win_ = std::move(after_win);
}

ZoneHooks CrackInTheWall::Hooks() {
  return {.Open =
              [this] {
                if (Available()) Start();
              },
          .Close =
              [this] {
                if (Available()) Act(*world_).HideMiniGame(kName);
              }};
}

// Open to play only while the win is still to come and the events it depends on are done.
bool CrackInTheWall::Available() const {
  const ContentActions act = Act(*world_);
  return !act.Done(kWin) && act.ParentsDone(kWin);
}

void CrackInTheWall::Start() {
  if (!world_ || Act(*world_).Done(kWin)) return;
  Act(*world_).ShowMiniGame(kName);
  model_.step = 1;
  Bind();
  if (const std::optional<int> saved = Saved()) Load(*saved);
  // Advance() takes the step just completed and moves on by one, so the counter goes back first. A
  // saved 3 becomes 2, and Advance(2) redraws the second point and ends at 3. With nothing saved,
  // 1 becomes 0, and only the first pool is offered.
  --model_.step;
  Advance(model_.step, true);
}

void CrackInTheWall::Bind() {
  platform::Platform& p = world_->platform();
  for (int i = 1; i <= kPoints; ++i) {
    const std::string area = ClickArea(i);
    if (!p.scene().Exists(area)) continue;  // the content check names it
    // Every point gets its handler now; which of them can be clicked is decided later by their
    // input flag.
    p.scene().SetHandler(
        area, platform::InputEvent::MouseDown,
        platform::Handler{p.lifetime().Current(), [this, i](const platform::Value&) { Click(i); }});
  }
}

void CrackInTheWall::Click(int point) {
  if (won_ || !model_.InPlay()) return;
  if (!model_.IsNext(point)) {
    Wrong();
    return;
  }
  // The right points are numbered 1 to 5 in order, so the point doubles as the step it completes.
  Advance(point, false);
  const auto n = world_->platform().random().Int(1, 3);
  Act(*world_).Sound(fmt::format("{}{}", kBrickSound, n));
}

// Nothing is put back: the step and the offered points stay.
void CrackInTheWall::Wrong() {
  Act(*world_).Lock(true);
  Act(*world_).Sound(kWrongSound);
  // The lock lasts 0.5 s, exactly as long as the two blinks below.
  Unlock(2 * kBlink);
  platform::SceneGraph& scene = world_->platform().scene();
  for (int i = 1; i <= kPoints; ++i) {
    const std::string light = Highlight(i);
    const double a = scene.GetNum(light, Num::alp);
    // Points not on offer have alpha 0 and are skipped. The others blink from their current alpha
    // and end on it, so 0.75 comes back to 0.75.
    if (a <= 0.0) continue;
    PlayAlphaKeys(*world_, light,
                  {{0.0, a}, {kBlink / 2, 0.0}, {kBlink, a}, {1.5 * kBlink, 0.0}, {2 * kBlink, a}});
  }
}

void CrackInTheWall::Advance(int step, bool fast) {
  Act(*world_).Lock(true);
  if (step >= 1) Input(ClickArea(step), false);
  ShowFound(step, fast);
  Offer(step + 1, fast);
  // On the last step the counter stays put and no unlock is set: Win() keeps the lock until the
  // wall is broken.
  if (!model_.Last()) {
    ++model_.step;
    LightIcons();
    Save();
    Unlock(kBlink);
    return;
  }
  Win();
}

void CrackInTheWall::ShowFound(int step, bool fast) {
  if (step < 1) return;
  if (fast) {
    Alpha(Segment(step), 1.0);
    Alpha(FoundPoint(step), 1.0);
    Alpha(Highlight(step), 0.0);
    return;
  }
  Fade(Segment(step), 0.0, 1.0);
  Fade(FoundPoint(step), 0.0, 1.0);
  Fade(Highlight(step), kOffered, 0.0);
}

void CrackInTheWall::Offer(int pool, bool fast) {
  for (int point : CrackInTheWallModel::Pool(pool)) {
    if (fast)
      Alpha(Highlight(point), kOffered);
    else
      Fade(Highlight(point), 0.0, kOffered);
    Input(ClickArea(point), true);
  }
}

void CrackInTheWall::LightIcons() {
  platform::SceneGraph& scene = world_->platform().scene();
  // Only icons still at 0 fade in, so those already lit, or set by Load(), do not start over.
  for (int n = 1; n < model_.step; ++n)
    if (scene.GetNum(Icon(n), Num::alp) == 0.0) Fade(Icon(n), 0.0, kOffered);
}

void CrackInTheWall::Save() {
  if (model_.step > 0) puzzle_.Save(*world_);
}

std::optional<int> CrackInTheWall::Saved() const {
  const platform::Value* saved = puzzle_.Saved(*world_);
  if (!saved) return {};
  const platform::Value& value = *saved;
  // The value is read into a scratch model, so a bad save leaves the running step untouched.
  if (CrackInTheWallModel read; CrackInTheWallState(read).Load(value)) return read.step;
  world_->log().Write(fmt::format("{}: saved step {} is none of 1 to {}; starts from the first",
                                  kWin, platform::ForTrace(value), kSteps));
  return {};
}

void CrackInTheWall::Load(int step) {
  model_.step = step;
  for (int n = 1; n < step; ++n) {
    Alpha(Icon(n), kOffered);
    Alpha(FoundPoint(n), 1.0);
    Alpha(Segment(n), 1.0);
  }
  // Offer() also switches on the right point of each pool, so the found ones are switched off
  // after it, not before. For step 3, points 1 and 2 go dark while 3 and the decoys 6 to 13 stay
  // on offer.
  for (int n = 1; n <= step; ++n) {
    Offer(n, true);
    if (n == step) continue;
    Input(ClickArea(n), false);
    Alpha(Highlight(n), 0.0);
    Alpha(FoundPoint(n), 1.0);
  }
}

void CrackInTheWall::Restart() {
  for (int k = 1; k <= kSteps; ++k) {
    Alpha(Icon(k), 0.0);
    Alpha(FoundPoint(k), 0.0);
    Alpha(Segment(k), 0.0);
  }
  for (int i = 1; i <= kPoints; ++i) {
    Alpha(Highlight(i), 0.0);
    Input(ClickArea(i), false);
  }
  // Step 0 makes Advance() offer the first pool and save step 1 over the old progress.
  model_.step = 0;
  Advance(0, false);
}

// Runs once: a skip during the crash finds it under way.
void CrackInTheWall::Win() {
  if (won_) return;
  won_ = true;
  Act(*world_).Lock(true);
  PlayAlphaKeys(*world_, kLayer, {{0.0, 1.0}, {2 * kBlink, 0.0}});
  // The crash begins only when its picture has fully faded in, after 0.5 s.
  PlayAlphaKeys(*world_, kCrash, {{0.0, 0.0}, {2 * kBlink, 1.0}}, [this] { Crash(); });
  Act(*world_).Sound(kCrashSound);
}

void CrackInTheWall::Crash() {
  Alpha(kOverWall, 0.0);
  Alpha(kBall, 0.0);
  Act(*world_).Play(
      kCrash, [this] { Broken(); }, std::nullopt);
  world_->platform().scene().Delete(kWall);
}

// The lock is released and the win recorded before the calls and the follow-up run, so they find
// the event done.
void CrackInTheWall::Broken() {
  const ContentActions act = Act(*world_);
  act.Lock(false);
  act.SetDone(kWin);
  act.Call(std::string(kWin) + "_loc");
  act.Call(std::string(kWin) + "_zz", std::string(kZone));
  if (after_win_) after_win_();
}

// A timed unlock never ends the lock of the win.
void CrackInTheWall::Unlock(double after) {
  // The flag is read when the timer fires, so a skip made within 0.25 s of a right click still
  // keeps its lock.
  Act(*world_).After(after, [this] {
    if (!won_) Act(*world_).Lock(false);
  });
}

void CrackInTheWall::Alpha(const std::string& object, double a) const {
  world_->platform().scene().SetNum(object, Num::alp, a);
}

void CrackInTheWall::Input(const std::string& object, bool on) const {
  world_->platform().scene().SetNum(object, Num::input, on ? 1.0 : 0.0);
}

void CrackInTheWall::Fade(const std::string& object, double from, double to, StepFn end) const {
  PlayAlphaKeys(*world_, object, {{0.0, from}, {kBlink, to}}, std::move(end));
}

}  // namespace game::level1
