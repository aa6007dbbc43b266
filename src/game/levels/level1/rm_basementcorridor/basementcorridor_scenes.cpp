// The corridor's sequences: the token's video into the bench, the water
// magic of the eternal presence, the magnet's video, the river zone's
// ambience. Each stage starts one action and names the next as its end.
#include <fmt/format.h>

#include "game/levels/level1/rm_basementcorridor/basementcorridor.h"
#include "game/shared/subroom/subroom_module.h"
#include "game/shared/world.h"

namespace game::level1 {

using platform::Num;

namespace {

constexpr const char* kAmbience = "audio/level1/aud_basementcorridor_env";
constexpr const char* kStream = "audio/level1/aud_smal_stream_zz_env";
constexpr const char* kFirstWater = "vid_undergroundriver_water_static1";

// A video in place; a missing one ends its stage at once, with a trace.
void PlayVideo(World& world, const std::string& video, StepFn end) {
  platform::SceneGraph& scene = world.platform().scene();
  scene.SetNum(video, Num::alp, 1.0);
  scene.SetNum(video, Num::active, 1.0);
  if (world.platform().videos().Play(video, end)) return;
  world.log().Write(fmt::format("rm_basementcorridor: no video '{}'; the step goes on", video));
  end();
}

}  // namespace

// The search's reward comes first among its win's handlers: the dialog's
// picture flies into the bar.
bool BasementCorridor::Init() {
  hubs().cmn.AddSubscriber(
      kSearchWin,
      [this] {
        if (Done(kSearchWin))
          hubs().interface.InventoryItemAdd("inv_landmap", std::string("spr_fakewall_win"),
                                            std::nullopt, {});
      },
      std::nullopt);
  const bool ok = RoomBase::Init();
  DefineFakewall();
  return ok;
}

AnimateFn BasementCorridor::TokenIntoBench() {
  return [this](StepFn done) {
    Sfx("audio/level1/aud_use_detectivestoken_basementcorridor");
    PlayVideo(world(), "vid_guardsbench_use_detectivestoken", [this, done] {
      PlayStep("anm_guardsbench_use_detectivestoken", done, std::nullopt);
    });
  };
}

AnimateFn BasementCorridor::WaterMagic() {
  return [this](StepFn done) {
    Bbt("bbt_undergroundriver_water_magic");
    hubs().cmn.PlayAudio("voc", "audio/level1/aud_agatha_5_voc", std::nullopt, std::nullopt);
    PlayStep(
        "anm_undergroundriver_use_eternalpresence",
        [this, done] {
          platform::SceneGraph& scene = world().platform().scene();
          scene.SetNum("anm_undergroundriver_use_eternalpresence", Num::alp, 0.0);
          scene.SetNum("obj_undergroundriver_use_eternalpresence_tr", Num::alp, 1.0);
          scene.SetNum("spr_undergroundriver_cap_static", Num::alp, 0.0);
          PlayVideo(world(), "vid_undergroundriver_use_eternalpresence", done);
        },
        std::string("aud_use_eternalpresence_basementcorridor"));
  };
}

AnimateFn BasementCorridor::MagnetIntoRiver() {
  return [this](StepFn done) {
    platform::SceneGraph& scene = world().platform().scene();
    scene.SetNum(kFirstWater, Num::alp, 0.0);
    scene.SetNum(kFirstWater, Num::active, 0.0);
    scene.SetNum(kFirstWater, Num::visible, 0.0);
    Sfx("audio/level1/aud_use_magnet_basementcorridor");
    PlayVideo(world(), "vid_undergroundriver_use_magnet", done);
  };
}

// The first water video runs only while the zone is open (the magnet takes it).
void BasementCorridor::RiverOpened() {
  hubs().common_impl.EnvPlay({kStream}, 1.0, std::nullopt);
  platform::SceneGraph& scene = world().platform().scene();
  if (scene.Exists(kFirstWater)) scene.SetNum(kFirstWater, Num::active, 1.0);
}

void BasementCorridor::RiverClosed() {
  hubs().common_impl.EnvPlay({kAmbience}, 1.0, std::nullopt);
  platform::SceneGraph& scene = world().platform().scene();
  if (scene.Exists(kFirstWater)) scene.SetNum(kFirstWater, Num::active, 0.0);
}

}  // namespace game::level1
