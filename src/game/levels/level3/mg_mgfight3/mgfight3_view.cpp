/*
 * Shows the state of the fight through the stage, either at once (Lay, ShowWon) or as timed steps
 * that call `end` when the next thing may happen. The steps take the model after its change, so
 * they animate towards values it already holds. Most of the motion is alpha: signs, glows and
 * fires overlap and are faded against each other. The win is a chain of callbacks from the ghost's
 * approach through the tags to the video. Each animated step should leave the same picture that
 * Lay would build from that model, or a reload would look different.
 */
#include "game/levels/level3/mg_mgfight3/mgfight3_view.h"

#include <fmt/format.h>

#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::level3 {

using platform::Num;
using Model = FightModel;

namespace {

constexpr int kFadeKind = MiniGameStage::kFade;
// Timers of these lengths end the steps, while some fades carry their own key times. The two must
// agree: the last key of a turn is at 0.2, that of a struck large symbol at 0.4. A shorter timer
// would let the next step begin in the middle of a fade.
constexpr double kTurn = 0.2;
constexpr double kStrike = 0.4;
constexpr double kMiss = 0.2;
constexpr double kStep = 0.4;
constexpr double kTagFade = 0.2;
constexpr int kDissolved = 999;

constexpr const char* kChangeSign = "audio/level3/aud_change_sign";
constexpr const char* kSignGhost = "audio/level3/aud_xx_sign_ghost";
constexpr const char* kBurst = "audio/level3/aud_clk_burst";
constexpr const char* kCloser = "audio/level3/aud_ghost_closer";
constexpr const char* kScream = "audio/level3/aud_ghost_screaming";
constexpr const char* kNewSign = "audio/level3/aud_new_sign";
constexpr const char* kDisappears = "audio/level3/aud_monster_disappears";

// The ghost's function also tells how near it stands: the first idle belongs to level 1, the near
// one to the levels after it. Win compares against the first, so both names carry meaning beyond
// the picture.
constexpr const char* kIdle = "func_static_monster";
constexpr const char* kZoom = "func_zoom";
constexpr const char* kIdleNear = "func_static_monster2";
constexpr const char* kAgro = "func_agro";
constexpr const char* kDiffusion = "func_diffusion";
constexpr const char* kAmuletStatic = "func_amulet_static";

}  // namespace

std::string FightView::Ring(int ring) { return fmt::format("obj_mgfight3_button_{}", ring); }
std::string FightView::Sign(int ring, int sign) {
  return fmt::format("spr_mgfight3_button_{}_{}", ring, sign);
}
std::string FightView::Whip(int ring) { return fmt::format("anm_mgfight3_whip_{}", ring); }
std::string FightView::Symbol(int level, int symbol) {
  return fmt::format("obj_mgfight3_symbol_{}_{}", level, symbol);
}
std::string FightView::Glow(int level, int symbol) {
  return fmt::format("anm_mgfight3_symbol_{}_{}", level, symbol);
}
std::string FightView::Fire(int level, int symbol) {
  return fmt::format("obj_mgfight3_symbol_fire_{}_{}", level, symbol);
}
std::string FightView::Tag(int tag) { return fmt::format("obj_mgfight3_monster_tag_{}", tag); }

ContentDeclaration FightView::Content() {
  ContentDeclaration declared;
  auto& objects = declared.objects;
  for (int k = 1; k <= Model::kRings; ++k) {
    objects.push_back(Ring(k));
    objects.push_back(Whip(k));
    for (int n = 1; n <= Model::kSigns; ++n) objects.push_back(Sign(k, n));
  }
  for (int level = 1; level <= Model::kLevels; ++level)
    for (int i = 1; i <= Model::Symbols(level); ++i)
      for (const std::string& name : {Symbol(level, i), Glow(level, i), Fire(level, i)})
        objects.push_back(name);
  for (int t = 1; t <= kTags; ++t) objects.push_back(Tag(t));
  for (const char* name : {kRoot, kWhip, kButtons, kFinal, kFinalPicture, kMonster, kVideo,
                           kAmuletAnim, kExitFocus})
    objects.push_back(name);
  return declared;
}

// Starts from the present alpha, so a fade that interrupts another one goes on without a jump.
void FightView::Fade(std::string_view object, double to, double seconds, EndFn end) {
  stage_.Animate(object, Num::alp, stage_.Get(object, Num::alp), to, seconds, kFadeKind,
                 std::move(end));
}

void FightView::FadeKeys(std::string_view object, std::vector<std::pair<double, double>> keys,
                         EndFn end) {
  // A missing object has no track to finish, so `end` runs at once and the steps waiting on it are
  // not held up.
  if (!stage_.Exists(object)) {
    if (end) end();
    return;
  }
  // The key at time 0 pins the present alpha. With {{0.1, 0.5}, {0.2, 1.0}} and a present alpha of
  // 1, the track goes 1, 0.5, 1.
  std::vector<platform::TrackPlayer::Key> track = {{0.0, kFadeKind, {stage_.Get(object, Num::alp)}}};
  for (auto [t, v] : keys) track.push_back({t, kFadeKind, {v}});
  stage_.world().platform().tracks().Play(object, platform::TrackTarget::Of(Num::alp),
                                          std::move(track), false, std::move(end));
}

std::string FightView::GhostFunction() const {
  const platform::Object* ghost = stage_.world().platform().scene().Find(kMonster);
  // Without a ghost the empty name differs from the first idle, so Win goes straight to the tags.
  return ghost ? ghost->Get(platform::Str::anim_tag) : std::string();
}

void FightView::Ghost(std::string_view function, EndFn end, const char* sound) {
  // The animation is put back to its first frame before the function starts, as the one before may
  // have left it at a later frame.
  if (stage_.Exists(kMonster)) stage_.world().platform().anims().SetFrame(kMonster, 0);
  stage_.PlayFunction(kMonster, function, std::move(end),
                      sound ? std::optional<std::string>(sound) : std::nullopt);
}

void FightView::SymbolLook(int level, int symbol, bool input, double glow, double fire) {
  for (Num n : {Num::alp}) {
    // Fades still running on the glow and fire are stopped first, since they would go on changing
    // the alphas set below.
    stage_.Stop(Glow(level, symbol), n);
    stage_.Stop(Fire(level, symbol), n);
  }
  stage_.SetInput(Symbol(level, symbol), input);
  stage_.Set(Glow(level, symbol), Num::alp, glow);
  stage_.Set(Fire(level, symbol), Num::alp, fire);
}

void FightView::Lay(const Model& model) {
  const int lvl = model.Level();
  for (int k = 1; k <= Model::kRings; ++k) {
    // At level 3 the rings go deaf and the final button takes over the input; the two are not open
    // together.
    stage_.SetInput(Ring(k), lvl != 3);
    for (int n = 1; n <= Model::kSigns; ++n) {
      stage_.Stop(Sign(k, n), Num::alp);
      // Sign numbers start at 1 and ring values at 0, so a ring value of 2 shows sign 3 and hides
      // the other four.
      stage_.Set(Sign(k, n), Num::alp, model.State().button[k - 1] == n - 1 ? 1.0 : 0.0);
    }
    stage_.Set(Whip(k), Num::alp, 0.0);
  }
  stage_.SetInput(kFinal, lvl == 3);
  stage_.Set(kFinalPicture, Num::alp, lvl == 3 ? 1.0 : 0.0);
  for (int level = 1; level <= Model::kLevels; ++level)
    for (int i = 1; i <= Model::Symbols(level); ++i) {
      // In the current level an open symbol glows and can be clicked, a struck one burns. Of the
      // levels passed, level 1 stays burning, while the large symbol keeps its glow until the
      // final press. Symbols of a level still to come are hidden and deaf.
      const bool struck = model.Struck(level, i);
      if (level == lvl)
        SymbolLook(level, i, !struck, struck ? 0.0 : 1.0, struck ? 1.0 : 0.0);
      else if (level < lvl && level == 2)
        SymbolLook(level, i, false, 1.0, 0.0);
      else if (level < lvl)
        SymbolLook(level, i, false, 0.0, 1.0);
      else
        SymbolLook(level, i, false, 0.0, 0.0);
    }
  Ghost(lvl == 1 ? kIdle : kIdleNear);
}

// `value` is the ring's value after the turn. The signs fade out by 0.1 and the new one comes in
// from 0.1 to 0.2, so old and new do not mix.
void FightView::Turn(int ring, int value, EndFn end) {
  for (int n = 1; n <= Model::kSigns; ++n)
    FadeKeys(Sign(ring, n), n == value + 1 ? std::vector<std::pair<double, double>>{{0.1, 0.0}, {0.2, 1.0}}
                                           : std::vector<std::pair<double, double>>{{0.1, 0.0}});
  const std::string whip = Whip(ring);
  stage_.Set(whip, Num::alp, 1.0);
  // The name is captured by value, because the callback runs after the local string is gone.
  stage_.PlayAnim(whip, [this, whip] { stage_.Set(whip, Num::alp, 0.0); });
  stage_.Sound(kChangeSign);
  stage_.Timer(kTurn, std::move(end));
}

void FightView::Strike(int level, int symbol, const Model& model, bool struck, EndFn end) {
  const std::string glow = Glow(level, symbol);
  if (!struck) {
    FadeKeys(glow, {{0.1, 0.5}, {0.2, 1.0}});
    stage_.Sound(kSignGhost);
    stage_.Timer(kMiss, std::move(end));
    return;
  }
  // The model has already counted this strike, so level 3 here means that the large symbol was
  // hit. It flashes and ends at alpha 1 without fire, the look Lay gives it at level 3.
  if (model.Level() == 3) {
    FadeKeys(glow, {{0.2, 0.0}, {0.4, 1.0}});
    stage_.Sound(kSignGhost);
  } else {
    Fade(glow, 0.0, kStrike);
    Fade(Fire(level, symbol), 1.0, kStrike);
    stage_.Sound(kBurst);
  }
  // A burnt symbol takes no more clicks; a missed one returned above and stays open.
  stage_.SetInput(Symbol(level, symbol), false);
  stage_.Timer(kStrike, std::move(end));
}

void FightView::LevelUp(const Model& model, EndFn end) {
  // Level 2 has just been reached: the large symbol opens only once the ghost has come near, and
  // `end` waits for its glow to be full.
  if (model.Level() == 2) {
    Ghost(kZoom,
          [this, end = std::move(end)] {
            Ghost(kIdleNear);
            stage_.SetInput(Symbol(2, 1), true);
            stage_.Animate(Glow(2, 1), Num::alp, 0.0, 1.0, kStep, kFadeKind, end);
          },
          kCloser);
    return;
  }
  // The move to level 3. The final button opens and the rings close in the callback, and `end` is
  // called while the button's picture is still fading in.
  Ghost(kAgro,
        [this, end = std::move(end)] {
          Ghost(kIdleNear);
          stage_.Animate(kFinalPicture, Num::alp, 0.0, 1.0, kStep, kFadeKind);
          stage_.Sound(kNewSign);
          stage_.SetInput(kFinal, true);
          for (int k = 1; k <= Model::kRings; ++k) stage_.SetInput(Ring(k), false);
          end();
        },
        kScream);
}

void FightView::Final(EndFn end) {
  stage_.Animate(Glow(2, 1), Num::alp, 1.0, 0.0, kStep, kFadeKind, std::move(end));
  stage_.Sound(kBurst);
}

void FightView::Reset(const Model& model, EndFn end) {
  for (int k = 1; k <= Model::kRings; ++k) {
    // The model was reset before this call, so the signs fade to its new values, over twice the
    // time of a turn.
    const int value = model.State().button[k - 1];
    for (int n = 1; n <= Model::kSigns; ++n)
      FadeKeys(Sign(k, n), n == value + 1 ? std::vector<std::pair<double, double>>{{0.2, 0.0}, {0.4, 1.0}}
                                          : std::vector<std::pair<double, double>>{{0.2, 0.0}});
    const std::string whip = Whip(k);
    stage_.Set(whip, Num::alp, 1.0);
    stage_.PlayAnim(whip, [this, whip] { stage_.Set(whip, Num::alp, 0.0); });
  }
  const int lvl = model.Level();
  // Only the current level's symbols come back, matching what the model clears; at level 3 there
  // are none to restore.
  if (lvl <= 2)
    for (int i = 1; i <= Model::Symbols(lvl); ++i) {
      stage_.SetInput(Symbol(lvl, i), true);
      Fade(Glow(lvl, i), 1.0, kStep);
      Fade(Fire(lvl, i), 0.0, kStep);
    }
  stage_.Timer(kStep, std::move(end));
}

void FightView::Skip(EndFn end) {
  for (int level = 1; level <= Model::kLevels; ++level)
    for (int i = 1; i <= Model::Symbols(level); ++i) {
      stage_.SetInput(Symbol(level, i), false);
      Fade(Glow(level, i), 0.0, kStep);
      Fade(Fire(level, i), 1.0, kStep);
    }
  stage_.Timer(kStep, std::move(end));
}

void FightView::Win(EndFn end) {
  // The ghost still stands back when the fight is skipped at level 1. Only then do the whip and
  // the buttons fade and the ghost zoom in before the tags go.
  if (GhostFunction() != kIdle) return FadeTags(std::move(end));
  Fade(kWhip, 0.0, kStep);
  Fade(kButtons, 0.0, kStep);
  Ghost(kZoom, [this, end = std::move(end)] { FadeTags(end); });
}

void FightView::FadeTags(EndFn end) {
  // The tags fade together for the same time, and only the last carries the callback, so with four
  // tags the video is started once and not four times.
  for (int t = 1; t <= kTags; ++t)
    Fade(Tag(t), 0.0, kTagFade, t == kTags ? EndFn([this, end] { PlayVideo(end); }) : EndFn{});
}

void FightView::PlayVideo(EndFn end) {
  stage_.Set(kMonster, Num::alp, 0.0);
  stage_.Set(kVideo, Num::alp, 1.0);
  stage_.Sound(kDisappears);
  // `end` is passed as a copy, so it is still there to be called below when the video cannot be
  // played.
  if (stage_.world().platform().videos().Play(kVideo, end)) return;
  stage_.Trace(fmt::format("no video '{}'; the win goes on at once", kVideo));
  end();
}

// Here a parent's input switch does not reach its children: the game's
// controls are made deaf one by one besides its holder.
void FightView::ShowWon() {
  if (stage_.Exists(kMonster)) {
    // The ghost is set to its final function and frame directly, without playing the animation to
    // get there.
    stage_.world().platform().scene().SetParam(kMonster, "anim_tag",
                                               platform::Value(std::string(kDiffusion)));
    stage_.world().platform().anims().SetFrame(kMonster, kDissolved);
  }
  for (Num n : {Num::active, Num::visible, Num::input}) stage_.Set(kRoot, n, 0.0);
  for (int k = 1; k <= Model::kRings; ++k) stage_.SetInput(Ring(k), false);
  stage_.SetInput(kFinal, false);
  for (int level = 1; level <= Model::kLevels; ++level)
    for (int i = 1; i <= Model::Symbols(level); ++i) stage_.SetInput(Symbol(level, i), false);
  stage_.Set(kAmuletAnim, Num::alp, 1.0);
  stage_.PlayFunction(kAmuletAnim, kAmuletStatic, {});
  stage_.SetInput(kAmulet, true);
}

}  // namespace game::level3
