#include "game/levels/levelext/ho_hodeathfunnel/funnel_stages.h"

#include "game/levels/levelext/ho_hodeathfunnel/hodeathfunnel.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/hit_test.h"
#include "platform/platform.h"

namespace game::levelext {

using platform::InputEvent;
using platform::Num;

namespace {
constexpr double kEyeGone = 0.38;
constexpr double kEyeFade = 0.5;
constexpr double kPendantShown = 1.8;
}  // namespace

void FunnelStages::Bind() {
  World& world = scene_.world();
  platform::SceneGraph& graph = world.platform().scene();
  if (scene_.InReplay()) {
    CoverGone();
  } else if (graph.Exists(kCover)) {
    NoteHooks hooks;
    hooks.func_open = [this] { CarpetOpened(); };
    hooks.func_preclose = [this] { CoverGone(); };
    world.hubs().ld.NoteInit(kCover, {.opened = std::string(kCarpet), .reaction = hooks});
  }
  if (graph.Exists(kKey))
    key_home_ = {graph.GetNum(kKey, Num::pos_x), graph.GetNum(kKey, Num::pos_y)};
  scene_.OnClick(kKey, [this] { KeyTaken(); });
  scene_.OnPointer(kKey, InputEvent::Drop, [this] { KeyDropped(); });
  scene_.OnClick(kLightning, [this] { Strike(); });
}

void FunnelStages::CarpetOpened() {
  scene_.Act().Lock(true);
  scene_.Act().Play(
      kCarpet,
      [this] {
        scene_.Act().Lock(false);
        scene_.PlayFunction(kCarpet, "func_carpet_static", {});
        scene_.Act().Say("bbt_hodeathfunnel_carpet");
      },
      std::string("audio/levelext/aud_clk_carpet"));
}

void FunnelStages::CoverGone() {
  platform::SceneGraph& graph = scene_.world().platform().scene();
  if (graph.Exists(kCover)) graph.Delete(kCover);
  scene_.stage().Input(HoHodeathfunnel::Object(4), true);
  scene_.LineLit(4, true);
}

void FunnelStages::KeyTaken() {
  platform::SceneGraph& graph = scene_.world().platform().scene();
  if (!graph.Exists(kKey)) return;
  graph.Attach(kKey, scene_.Name(), true);
  graph.SetNum(kKey, Num::pos_z, kDragDepth);
  scene_.Act().Sound("audio/levelext/aud_get_key");
}

void FunnelStages::KeyDropped() {
  platform::SceneGraph& graph = scene_.world().platform().scene();
  if (!graph.Exists(kKey)) return;
  if (graph.Exists(kKeyPlace) && platform::DropTest(graph, kKey, kKeyPlace)) {
    scene_.Act().Lock(true);
    graph.Delete(kKey);
    graph.Delete(kKeyPlace);
    scene_.Act().Play(kCap, [this] { CapOpened(); }, std::string("audio/levelext/aud_chest_open"));
    return;
  }
  graph.SetNum(kKey, Num::pos_z, 0);
  graph.Attach(kKey, kKeyHolder);
  scene_.stage().Place(kKey, key_home_.x, key_home_.y);
}

// The lightning can be struck only once the cap is open.
void FunnelStages::CapOpened() {
  scene_.Act().Lock(false);
  scene_.stage().Input(kCap, true);
  scene_.stage().Input(kLightning, true);
}

void FunnelStages::Strike() {
  HoScene& scene = scene_;
  scene.Act().Lock(true);
  platform::SceneGraph& graph = scene_.world().platform().scene();
  if (graph.Exists(kLightning)) graph.Delete(kLightning);
  scene.Act().Play(kStrike, [this] { StrikeEnded(); }, std::string("audio/levelext/aud_eye_damage"));
  scene_.Delay("tmr_hodeathfunnel_eye_gone", kEyeGone, [this] {
    scene_.eye_.Stop();
    scene_.stage().Alpha(FunnelEye::kPupil, 0.0);
  });
  scene_.Delay("tmr_hodeathfunnel_eye_fade", kEyeFade,
               [this] { scene_.stage().Alpha(FunnelEye::kEye, 0.0); });
  scene_.Delay("tmr_hodeathfunnel_pendant", kPendantShown, [this] {
    scene_.stage().Alpha(kPendant, 1.0);
    scene_.PlayFunction(kPendant, "DoAnim", {});
  });
}

void FunnelStages::StrikeEnded() {
  scene_.Act().Lock(false);
  scene_.stage().Input(kPendant, true);
  scene_.LineLit(12, true);
}

void FunnelStages::ShowPendantFound() {
  platform::SceneGraph& graph = scene_.world().platform().scene();
  for (const char* gone :
       {kKey, kKeyPlace, FunnelEye::kEye, FunnelEye::kPupil, kStrike, kLightning})
    if (graph.Exists(gone)) graph.Delete(gone);
  scene_.stage().ShowAt(kCap, HoStage::kLastFrame);
  scene_.stage().Input(kCap, true);
  scene_.LineLit(12, true);
}

}  // namespace game::levelext
