// The chamber's sequences: the entrance, whose event is set only when its
// animation ends, and the valve's video before the mini-game.
#include <fmt/format.h>

#include "game/levels/level1/rm_torturechamber/torturechamber.h"
#include "game/shared/world.h"

namespace game::level1 {

using platform::Num;

namespace {

constexpr const char* kFirstVisit = "opn_torturechamber";
constexpr const char* kValveVideo = "vid_interrogationchair_use_valve";

}  // namespace

TortureChamber::TortureChamber() : RoomBase(kRoom) { BuildOutro(); }

bool TortureChamber::Init() {
  crack_.Attach(world(), [this] { Outro(); });
  const bool ok = RoomBase::Init();
  RegisterCrackSteps();
  return ok;
}

bool TortureChamber::Open() {
  if (!IsExpedition() && !Done(kFirstVisit)) Entrance();
  return RoomBase::Open();
}

void TortureChamber::Entrance() {
  Lock(true);
  PlayStep(
      "anm_torturechamber_open",
      [this] {
        Lock(false);
        SetAndFire(kFirstVisit);
        Bbt("bbt_torturechamber_open");
      },
      "aud_boo_ghosts");
}

// The valve turns in its video, then the door opens in the animation.
AnimateFn TortureChamber::ValveStage() {
  return [this](StepFn done) {
    platform::Platform& p = world().platform();
    p.scene().SetNum(kValveVideo, Num::alp, 1.0);
    Sfx("audio/level1/aud_use_valve_torturechamber");
    const StepFn door = [this, done] {
      world().platform().scene().Delete("spr_interrogationchair_closedoor");
      PlayStep("anm_interrogationchair_use_valve", done, std::nullopt);
    };
    if (p.videos().Play(kValveVideo, door)) return;
    world().log().Write(
        fmt::format("{}: no video '{}'; the door opens at once", Name(), kValveVideo));
    door();
  };
}

void TortureChamber::SetColour(double v) const {
  platform::SceneGraph& scene = world().platform().scene();
  for (Num n : {Num::color_r, Num::color_g, Num::color_b}) scene.SetNum(kRoom, n, v);
}

}  // namespace game::level1
