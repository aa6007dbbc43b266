// The spirits room's sequences: the monocle and the shadows, the crown rise
// after the second crown part, the wall's way into the stash, the ritual
// trap's fire ambience and the lock element's part picture.
#include "game/levels/level1/rm_spiritsroom/spiritsroom.h"
#include "game/shared/world.h"

namespace game::level1 {

using platform::Num;

namespace {

constexpr const char* kPetalAnim = "anm_ritualtrap_use_crownpetal";
constexpr const char* kPommel = "spr_ritualtrap_pommel";
constexpr const char* kCrownVideo = "vid_ritualtrap_crown_end";
constexpr double kShadowDelay = 2.0;
constexpr double kPommelRise = 1.0;

}  // namespace

bool SpiritsRoom::Init() {
  MusicInit();
  const bool ok = RoomBase::Init();
  RegisterLockElementPart();
  RegisterMelodyHandler();
  return ok;
}

// The part shows its picture in the item and counts one more.
void SpiritsRoom::RegisterLockElementPart() {
  hubs().cmn.AddSubscriber(
      "get_lockelement23",
      [this] {
        world().platform().scene().SetNum("spr_lockelement23", Num::alp, 1.0);
        hubs().common_impl.CountInv("lockelement33");
      },
      std::nullopt);
}

void SpiritsRoom::TrapAmbience(const char* path) {
  if (Done("use_monocle")) hubs().common_impl.EnvPlay({path}, 1.0, std::nullopt);
}

// The shadows leave 2 s after the monocle's animation starts, whether or
// not it has ended by then.
AnimateFn SpiritsRoom::MonocleStage() {
  return [this](StepFn done) {
    PlayStep("anm_ritualtrap_use_monocle", std::move(done), "aud_use_monocle_spiritsroom");
    hubs().cmn.DelayFunc(
        kShadowDelay, [this] { PlayStep("anm_ritualtrap_shadow_gone", {}, std::nullopt); },
        std::nullopt, std::nullopt);
  };
}

StepFn SpiritsRoom::ToStashWhen(const std::string& other) {
  return [this, other] {
    if (Done(other)) hubs().cmn.GotoRoom("mg_mgstash", std::nullopt, std::nullopt);
  };
}

AnimateFn SpiritsRoom::CrownPetalStage() {
  return [this](StepFn done) {
    PlayStep(
        kPetalAnim, [this, done] { CrownRiseOrEnd("use_crownpommel", done); },
        "aud_use_crownpetal_spiritsroom");
  };
}

// The pommel's use is a video, with its sound played alongside.
AnimateFn SpiritsRoom::CrownPommelStage() {
  return [this](StepFn done) {
    Sfx("audio/level1/aud_use_crownpommel_spiritsroom");
    StepFn after = [this, done] { CrownRiseOrEnd("use_crownpetal", done); };
    if (world().platform().videos().Play(kCrownVideo, after)) return;
    world().log().Write(
        "rm_spiritsroom: no video 'vid_ritualtrap_crown_end'; the step ends at once");
    after();
  };
}

void SpiritsRoom::CrownRiseOrEnd(const std::string& other, StepFn done) {
  if (Done(other)) {
    CrownRise(std::move(done));
    return;
  }
  done();
}

// The pommel rises while the petal's object plays the crown's own frames.
void SpiritsRoom::CrownRise(StepFn done) {
  platform::Platform& p = world().platform();
  platform::SceneGraph& scene = p.scene();
  scene.SetNum(kPommel, Num::alp, 1.0);
  scene.SetNum(kCrownVideo, Num::alp, 0.0);
  p.tracks().Play(kPommel, platform::TrackTarget::Pos(),
                  {{.time = 0.0, .kind = 0, .v = {152.0, 34.0, 0.0}},
                   {.time = kPommelRise, .kind = 0, .v = {152.0, 24.0, 0.0}}},
                  false, {});
  scene.SetNum(kPetalAnim, Num::alp, 1.0);
  Sfx("audio/level1/aud_crown_rise");
  if (p.anims().Play(kPetalAnim, "act_crown", done)) return;
  done();
}

}  // namespace game::level1
