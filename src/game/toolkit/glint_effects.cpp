/*
 * Plays short particle effects on or near scene objects and takes them away again, unless a caller
 * asks to keep one. MakeParticles builds and starts a system under a fixed name, replacing one
 * left by an earlier call; the callers may then mask it by an object. Removal comes either from
 * the end function of a fade track or from a named timer started by DeleteAfter. The names derive
 * from the object or the point, so a repeated effect restarts instead of piling up.
 */
#include "game/toolkit/glint_effects.h"

#include <fmt/format.h>

#include "game/toolkit/toolkit_geometry.h"
#include "game/shared/world.h"

namespace game::toolkit {

namespace {

using platform::Num;
using platform::TrackTarget;

constexpr double kGlintLife = 5.0;
constexpr double kBlickLife = 2.0;
constexpr double kBlickZ = 999.0;

void DeleteIfThere(platform::SceneGraph& scene, const std::string& name) {
  if (scene.Exists(name)) scene.Delete(name);
}

}  // namespace

bool GlintEffects::MakeParticles(const std::string& name, std::string_view res,
                                 const std::string& parent, double x, double y, double z) {
  platform::Platform& p = world_.platform();
  DeleteIfThere(p.scene(), name);
  // The system is created under the storage root and set up there; it moves below the parent only
  // after its parameters are in place.
  if (!p.scene().Create(platform::ObjectKind::PartSys, name, platform::roots::kStorage))
    return false;
  p.scene().SetParams(name, {{"res", std::string(res)},
                             {"pos_x", x},
                             {"pos_y", y},
                             {"pos_z", z},
                             {"active", 1},
                             {"visible", 1},
                             {"input", 0}});
  p.scene().Attach(name, parent);
  p.particles().SetBlend(name, platform::ParticlePlayer::kBlendAdditive);
  p.particles().Start(name);
  return true;
}

// The existence check runs when the timer fires, so an effect removed earlier does no harm. The
// timer's name lets a caller cancel it through the scene.
void GlintEffects::DeleteAfter(const std::string& timer, const std::string& obj, double seconds) {
  platform::SceneGraph& scene = world_.platform().scene();
  world_.hubs().ld.StartTimer(seconds, [&scene, obj] { DeleteIfThere(scene, obj); },
                              {.name = timer});
}

void GlintEffects::HideAnimHO(const std::string& obj) {
  platform::Platform& p = world_.platform();
  platform::SceneGraph& scene = p.scene();
  if (!scene.Exists(obj)) return;
  // Input goes off first, so the object takes no more clicks while it fades for a second.
  scene.SetNum(obj, Num::input, 0);
  // The place within the top layer is read before Attach changes the parent. An object at (300,
  // 200) with a draw offset of (10, -5) keeps (300, 200) and gets its particles at (310, 195).
  const auto at = scene.PlacementIn(obj, kTopLayer);
  const double off_x = scene.GetNum(obj, Num::drawoff_x);
  const double off_y = scene.GetNum(obj, Num::drawoff_y);
  const std::string mask = obj + "_pfx";
  DeleteIfThere(scene, mask);
  if (scene.Clone(obj, "_pfx", kTopLayer))
    scene.SetParams(mask, {{"input", 0}, {"visible", 0}, {"pos_x", 0}, {"pos_y", 0}});
  const double x = at ? at->x : 0.0, y = at ? at->y : 0.0;
  if (scene.Attach(obj, kTopLayer)) {
    scene.SetNum(obj, Num::pos_x, x);
    scene.SetNum(obj, Num::pos_y, y);
  }
  const std::string fx = "pfx_int_taskpanel_collect_" + obj;
  if (MakeParticles(fx, kHideFx, std::string(kTopLayer), x + off_x, y + off_y, 10))
    p.particles().SetMask(fx, mask);
  const auto alpha = TrackTarget::Of(Num::alp);
  // The object stays opaque for 0.5 s and is gone at 1.0 s; its particles hold until 0.8 s. The
  // end function copies the names, since the locals have ended by then.
  p.tracks().Play(obj, alpha, {{0.0, 0, {1}}, {0.5, 0, {1}}, {1.0, 0, {0}}}, false,
                  [&scene, obj, mask, fx] {
                    DeleteIfThere(scene, mask);
                    DeleteIfThere(scene, fx);
                    DeleteIfThere(scene, obj);
                  });
  p.tracks().Play(fx, alpha, {{0.0, 0, {1}}, {0.8, 0, {1}}, {1.0, 0, {0}}}, false);
}

std::optional<std::string> GlintEffects::FxBlickAnmObj(const std::string& obj, bool sound,
                                                       const BlickAnmOptions& how) {
  const std::optional<std::string>& res = how.res;
  platform::Platform& p = world_.platform();
  platform::SceneGraph& scene = p.scene();
  if (!scene.Exists(obj)) return std::nullopt;
  // One sound for all the glints started in one callback.
  if (sound && !scene.Exists(kSoundGuard)) {
    world_.hubs().ld.sound.SoundSfx(std::string(kSound), {});
    // The zero-length timer exists under the guard name until it fires, and that is what the check
    // above finds on a second call.
    world_.hubs().ld.StartTimer(0.0, EndFn{}, {.name = std::string(kSoundGuard)});
  }
  const std::string fx = "fx_item_name_collectblick_" + obj;
  const std::string timer = "tmr_item_name_collectblick_" + obj;
  if (!MakeParticles(fx, res ? *res : std::string(kBlickAnmFx), scene.ParentName(obj),
                     scene.GetNum(obj, Num::drawoff_x), scene.GetNum(obj, Num::drawoff_y),
                     scene.GetNum(obj, Num::pos_z) + 1))
    return std::nullopt;
  // A timer left from an earlier glint on this object would delete the new system too soon, a kept
  // one included.
  DeleteIfThere(scene, timer);
  p.particles().SetMask(fx, obj);
  // The name is returned just for a kept effect, whose removal is then up to the caller. An empty
  // result covers both failure and a glint that removes itself.
  if (how.keep) return fx;
  DeleteAfter(timer, fx, kGlintLife);
  return std::nullopt;
}

void GlintEffects::FxBlick(const platform::Value& target, const FxBlickOptions& how) {
  platform::SceneGraph& scene = world_.platform().scene();
  std::string frame = how.root.value_or(std::string(kTopLayer));
  const std::optional<std::string>& res_or_root = how.res_or_root;
  std::string res(kBlickFx);
  if (res_or_root) {
    // One argument serves two uses: text holding the resource path picks the effect, and other
    // text replaces the frame, even one given in `how.root`.
    if (res_or_root->find("assets/interface/resources") != std::string::npos)
      res = *res_or_root;
    else
      frame = *res_or_root;
  }
  double x = 0.0, y = 0.0;
  std::string part = "0_0";
  if (target.is_string()) {
    part = target.get<std::string>();
    const auto at = scene.PlacementIn(part, frame);
    if (at) x = at->x, y = at->y;
  } else if (const auto point = PointOf(target)) {
    x = point->x;
    y = point->y;
    // A point such as (120.5, 80.5) gives the part "120.5_80.5", so glints at different points
    // live side by side. A target that is neither text nor a point keeps "0_0" at the origin.
    part = fmt::format("{}_{}", x, y);
  }
  const std::string fx = "fx_blick_" + part;
  const std::string timer = "tmr_blick_" + part;
  if (!MakeParticles(fx, res, frame, x, y, kBlickZ)) return;
  // Without this, a glint repeated after 1.5 s would be cut off by the first timer half a second
  // later.
  DeleteIfThere(scene, timer);
  DeleteAfter(timer, fx, kBlickLife);
}

}  // namespace game::toolkit
