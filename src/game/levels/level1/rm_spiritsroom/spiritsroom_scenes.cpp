// The crown over the ritual trap: its two parts go in either order, and the
// second one's use ends with the crown rising out of the pommel.
#include <string>
#include <vector>

#include "game/levels/level1/rm_spiritsroom/spiritsroom.h"
#include "game/shared/world.h"

namespace game::level1 {

namespace {

constexpr const char* kPetalAnim = "anm_ritualtrap_use_crownpetal";
constexpr const char* kPommel = "spr_ritualtrap_pommel";
constexpr const char* kCrownVideo = "vid_ritualtrap_crown_end";

}  // namespace

void SpiritsRoom::CrownRise(StepFn done) {
  platform::Platform& p = world().platform();
  p.scene().SetNum(kPommel, platform::Num::alp, 1.0);
  p.scene().SetNum(kCrownVideo, platform::Num::alp, 0.0);
  std::vector<platform::TrackPlayer::Key> keys = {
      {.time = 0.0, .kind = 0, .v = {152.0, 34.0, 0.0}},
      {.time = 1.0, .kind = 0, .v = {152.0, 24.0, 0.0}}};
  p.tracks().Play(kPommel, platform::TrackTarget::Pos(), std::move(keys), false, {});
  Sfx("audio/level1/aud_crown_rise");
  // A missing animation or range must not leave the input locked.
  if (!p.anims().Play(kPetalAnim, "act_crown", done)) done();
}

AnimateFn SpiritsRoom::CrownPetal() {
  return [this](StepFn done) {
    PlayStep(
        kPetalAnim,
        [this, done] {
          if (Done("use_crownpommel")) return CrownRise(done);
          done();
        },
        "aud_use_crownpetal_spiritsroom");
  };
}

// The pommel's use is a video in place, its sound played alongside.
AnimateFn SpiritsRoom::CrownPommel() {
  return [this](StepFn done) {
    platform::Platform& p = world().platform();
    p.scene().SetNum("anm_ritualtrap_crownpommel_hh", platform::Num::alp, 0.0);
    p.scene().SetNum(kCrownVideo, platform::Num::alp, 1.0);
    p.scene().SetNum("vid_ritualtrap_crown_loop_1", platform::Num::alp, 0.0);
    p.scene().SetNum("vid_ritualtrap_crown_loop_2", platform::Num::alp, 0.0);
    Sfx("audio/level1/aud_use_crownpommel_spiritsroom");
    const StepFn after = [this, done] {
      if (Done("use_crownpetal")) return CrownRise(done);
      done();
    };
    if (!p.videos().Play(kCrownVideo, after)) after();
  };
}

}  // namespace game::level1
