/*
 * Plays alpha tracks for a cross-fade, a repeated blink and the fade of a baked object. The
 * cross-fade is fire and forget, the blink restarts itself from its track's end callback, and the
 * baked fade relies on a hub timer to end the baking. Blink state lives in a shared run that the
 * callbacks keep alive.
 */
#include "game/toolkit/anim_alpha_effects.h"

#include <fmt/format.h>

#include "game/shared/world.h"

namespace game::toolkit {

namespace {

using platform::Value;

constexpr double kSwitchTime = 0.5;
constexpr double kBlinkTime = 0.5;
constexpr int kBlinkCount = 2;
constexpr double kMaxBakedTime = 100.0;
// Indexed directly by the error number, so entry 0 is a filler and BakedError must be given 1 to
// 4.
constexpr const char* kBakedMessages[] = {
    "", "lengh of args is wrong", "wrong type of some argument", "val is out of bounds 0..1",
    "time is out of bounds 0..100"};

platform::TrackTarget Alpha() { return platform::TrackTarget::Of(platform::Num::alp); }

}  // namespace

// Both tracks start together and last equally long: the first object goes from 1 to 0 while the
// second goes from 0 to 1, whatever alpha they had before.
void AnimAlphaEffects::SwitchByAlpha(const std::string& obj1, const std::string& obj2,
                                     const SwitchByAlphaOptions& how) {
  const double t = how.time.value_or(kSwitchTime);
  const bool ext = how.extrapolation.value_or(true);
  platform::TrackPlayer& tracks = world_.platform().tracks();
  tracks.Play(obj1, Alpha(), {{0.0, 0, {1.0}}, {t, ext ? 1 : 0, {0.0}}}, false);
  tracks.Play(obj2, Alpha(), {{0.0, 0, {0.0}}, {t, ext ? 2 : 0, {1.0}}}, false);
}

void AnimAlphaEffects::Blink(const std::string& obj, const BlinkSettings& params) {
  platform::Platform& p = world_.platform();
  if (!p.scene().Exists(obj)) return;
  auto run = std::make_shared<BlinkRun>();
  run->obj = obj;
  run->time = params.blinkTime.value_or(kBlinkTime);
  run->left = params.blinkCount.value_or(kBlinkCount);
  // Without a given start the blink leaves from the object's present alpha and returns to it.
  run->start = params.startAlp.value_or(p.scene().GetNum(obj, platform::Num::alp));
  run->mid = params.midAlp.value_or(1.0);
  run->end = params.func_end;
  BlinkStep(run);
}

// One call plays one blink, from start to mid at half time and back. With a count of 2 the third
// call finds nothing left, stops the track and runs the end function; a count of 0 gets there at
// once.
void AnimAlphaEffects::BlinkStep(const std::shared_ptr<BlinkRun>& run) {
  platform::TrackPlayer& tracks = world_.platform().tracks();
  if (run->left <= 0) {
    tracks.Stop(run->obj, Alpha());
    if (run->end) run->end();
    return;
  }
  const bool started = tracks.Play(
      run->obj, Alpha(),
      {{0.0, 3, {run->start}}, {run->time * 0.5, 3, {run->mid}}, {run->time, 3, {run->start}}},
      false, [this, run] {
        --run->left;
        BlinkStep(run);
      });
  // With the count at zero, a further step on this run would not play again.
  if (!started) run->left = 0;
}

void AnimAlphaEffects::BakedError(int n, const std::vector<Value>& args) {
  std::vector<Value> line = {
      fmt::format("Error {} in ld.Anim.BakedSwitch: {}", n, kBakedMessages[n])};
  line.insert(line.end(), args.begin(), args.end());
  world_.hubs().ld.LogTrace(line);
}

void AnimAlphaEffects::BakedSwitch(const std::vector<Value>& args) {
  if (args.size() != 3 && args.size() != 4) {
    BakedError(1, args);
    return;
  }
  const bool four = args.size() == 4;
  const Value& baked = args[0];
  // With three arguments one object is both baked and faded; with four the second one is faded,
  // and value and time move one place on.
  const Value& alphed = four ? args[1] : args[0];
  const Value& val = args[four ? 2 : 1];
  const Value& time = args[four ? 3 : 2];
  if (!baked.is_string() || !alphed.is_string() || !val.is_number() || !time.is_number()) {
    BakedError(2, args);
    return;
  }
  const double v = val.get<double>(), t = time.get<double>();
  if (v < 0.0 || v > 1.0) {
    BakedError(3, args);
    return;
  }
  if (t < 0.0 || t > kMaxBakedTime) BakedError(4, args);
  platform::Platform& p = world_.platform();
  const std::string b = baked.get<std::string>(), a = alphed.get<std::string>();
  p.scene().SetNum(b, platform::Num::bake, 1.0);
  // Starting from the present alpha avoids a jump at the first key.
  p.tracks().Play(a, Alpha(), {{0.0, 0, {p.scene().GetNum(a, platform::Num::alp)}}, {t, 0, {v}}},
                  false);
  // The timer lasts as long as the fade, so baking ends with it; the name is copied because args
  // may be gone by then.
  world_.hubs().ld.StartTimer(t,
                              [&scene = p.scene(), b] {
                                scene.SetNum(b, platform::Num::clear_bake, 1.0);
                                scene.SetNum(b, platform::Num::bake, 0.0);
                              },
                              {});
}

}  // namespace game::toolkit
