/*
 * Takes a visible, active object out of play: FxAnmObj cuts its input, reparents it to the top
 * layer without moving it on screen, lets Burst lay particles over it and plays an alpha track.
 * The track's end callback does the switching off, so the object stays visible and active until
 * the fade is over. The class itself remembers nothing between calls; running effects live on as
 * scene objects, tracks and timers.
 */
#include "game/toolkit/vanish_effect.h"

#include "game/shared/world.h"

namespace game::toolkit {

namespace {

using platform::Num;

const platform::Value& DefaultAlphaKeys() {
  static const platform::Value kKeys = {{0.0, 0, 1.0}, {0.3, 0, 1.0}, {0.6, 0, 0.0}};
  return kKeys;
}

}  // namespace

void VanishEffect::Burst(const std::string& obj, double x, double y) {
  platform::Platform& p = world_.platform();
  platform::SceneGraph& scene = p.scene();
  const std::string fx = std::string(kParticlePrefix) + obj;
  // The effect's name comes from the object's, so an object has at most one burst: "key" gives
  // "fx_item_name_collect_key".
  if (scene.Exists(fx)) scene.Delete(fx);
  if (!scene.Create(platform::ObjectKind::PartSys, fx, platform::roots::kStorage)) return;
  scene.SetParams(fx, {{"res", kParticles},
                       {"pos_x", x},
                       {"pos_y", y},
                       {"active", 1},
                       {"visible", 1},
                       {"input", 0},
                       {"pos_z", 10}});
  scene.Attach(fx, kTopLayer);
  p.particles().SetBlend(fx, platform::ParticlePlayer::kBlendAdditive);
  scene.SetNum(fx, Num::pos_z, 50);
  p.particles().Start(fx);
  p.particles().SetMask(fx, obj);
  world_.hubs().ld.StartTimer(kParticleLife,
                              [&scene, fx] {
                                // The callback holds the name instead of a pointer, so an effect
                                // deleted earlier is simply not found.
                                if (scene.Exists(fx)) scene.Delete(fx);
                              },
                              {});
}

void VanishEffect::FxAnmObj(const std::string& obj, bool with_no_delete,
                            const platform::Value& anim_table) {
  platform::Platform& p = world_.platform();
  platform::SceneGraph& scene = p.scene();
  platform::Object* o = scene.Find(obj);
  // This also makes a call after a finished fade do nothing, as the object is hidden by then.
  if (!o || !o->Flag(Num::visible) || !o->Flag(Num::active)) return;
  scene.SetNum(*o, Num::pos_z, 1);
  scene.SetNum(*o, Num::input, 0);
  // Read before Attach: a new parent changes what the object's coordinates mean, so the placement
  // has to be taken in the top layer's terms first and written back afterwards.
  const auto at = scene.PlacementIn(obj, kTopLayer);
  const double off_x = o->Get(Num::drawoff_x), off_y = o->Get(Num::drawoff_y);
  // The named timer of zero seconds is only a marker: while it exists, other objects vanishing at
  // the same moment add no second sound.
  if (!scene.Exists(kSoundTimer)) {
    world_.hubs().ld.sound.SoundSfx(std::string(kSound), {});
    world_.hubs().ld.StartTimer(0.0, EndFn{}, {.name = std::string(kSoundTimer)});
  }
  if (at && scene.Attach(obj, kTopLayer)) {
    scene.SetNum(*o, Num::pos_x, at->x);
    scene.SetNum(*o, Num::pos_y, at->y);
    scene.SetNum(*o, Num::ang, at->ang);
  }
  // The burst stands over the drawn image, so the mask lets it show.
  Burst(obj, o->Get(Num::pos_x) + off_x, o->Get(Num::pos_y) + off_y);
  const platform::Value& keys = anim_table.is_array() ? anim_table : DefaultAlphaKeys();
  // With with_no_delete the object stays on at the alpha of its last key, but its input, cut
  // above, is not given back.
  p.tracks().Play(obj, "alp", keys, false, [&scene, obj, with_no_delete] {
    if (with_no_delete) return;
    scene.SetNum(obj, Num::visible, 0);
    scene.SetNum(obj, Num::active, 0);
    scene.SetNum(obj, Num::input, 0);
  });
}

}  // namespace game::toolkit
