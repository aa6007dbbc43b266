/*
 * Animates a zoom zone opening and closing over a dark backdrop, with input locked meanwhile. Show
 * and Hide set IsAnim_, take the lock and start parallel tracks for opacity, position and scale.
 * One track in each carries the end callback, which leads to PhaseEnd; that releases the lock and
 * tells the subroom module which phase ended. Init must run first, since it makes sure the
 * backdrop object exists.
 */
#include "game/levels/common/subroom_impl/subroom_impl.h"

#include <fmt/format.h>

#include "game/levels/common/black_screen.h"
#include "game/shared/hubs.h"
#include "game/shared/subroom/subroom_module.h"
#include "game/shared/world.h"

namespace game {

using platform::Num;
using platform::TrackTarget;
using Key = platform::TrackPlayer::Key;

namespace {

// The third component stays 0; one-value tracks use only a, and pairs use a and b.
Key K(double time, int kind, double a, double b = 0.0) { return Key{time, kind, {a, b, 0.0}}; }

}  // namespace

void SubroomImplModule::Init() {
  BLACK = "spr_subroom_black_screen";
  BLACK_ALP = 0.8;
  SHOW_TIME = 0.5;
  HIDE_TIME = 0.5;
  IsAnim_ = false;
  EnsureBlack();
}

// The backdrop comes with the framework's scene data; without it an opening
// would have nothing to report its end.
void SubroomImplModule::EnsureBlack() {
  platform::SceneGraph& scene = world().platform().scene();
  if (scene.Exists(BLACK)) return;
  world().log().Write(
      fmt::format("subroom_impl.Init: no '{}' in the scene data; a plain one is made", BLACK));
  // The rectangle is centred on the object's origin: from -683, a width of 1366 ends at 683.
  // Placed at 512, 384 it covers x from -171 to 1195 and y from 0 to 768.
  if (!CreatePlainBlackScreen(scene, BLACK, platform::roots::kStorage, {-683.0, -384.0, 1366.0, 768.0}))
    return;
  scene.SetNum(BLACK, Num::pos_x, 512.0);
  scene.SetNum(BLACK, Num::pos_y, 384.0);
  // Fully transparent until Show fades it in.
  scene.SetNum(BLACK, Num::alp, 0.0);
}

// The rules layer owns the named locks: it also tints the cheat console's
// lock indicator.
void SubroomImplModule::Lock(bool on) { world().hubs().cmn.CustomLock(on, std::string(kLock)); }

bool SubroomImplModule::PlayTrack(const std::string& object, TrackTarget target,
                                  std::vector<Key> keys, std::function<void()> on_end) {
  if (world().platform().tracks().Play(object, target, std::move(keys), false, std::move(on_end)))
    return true;
  world().log().Write(fmt::format("subroom_impl: the animation of '{}' cannot start", object));
  return false;
}

// IsAnim_ is cleared last, so IsAnim() still answers true while EventAnimEnd runs. The lock is
// already released by then.
void SubroomImplModule::PhaseEnd(const std::string& phase, bool hide) {
  if (hide) world().hubs().interface.HideFrameSubroom();
  Lock(false);
  if (auto* subroom = world().FindAs<SubroomModule>(SubroomModule::kName))
    subroom->EventAnimEnd(phase);
  IsAnim_ = false;
}

// The zone takes input over its drawn size, centred, and its crop object
// shows the same rectangle.
void SubroomImplModule::FitInput(const std::string& zone) {
  platform::SceneGraph& scene = world().platform().scene();
  const platform::Object* o = scene.Find(zone);
  if (!o) return;
  const platform::Vec2 size = scene.DrawnSize(*o);
  // A drawn size of 400 by 300 gives a rectangle from -200, -150, so it stays centred on the
  // object.
  auto fit = [&](const std::string& name, Num init, Num x, Num y, Num w, Num h) {
    scene.SetNum(name, init, 1.0);
    scene.SetNum(name, x, -size.x / 2.0);
    scene.SetNum(name, y, -size.y / 2.0);
    scene.SetNum(name, w, size.x);
    scene.SetNum(name, h, size.y);
  };
  fit(zone, Num::inputrect_init, Num::inputrect_x, Num::inputrect_y, Num::inputrect_w,
      Num::inputrect_h);
  // Everything up to the first underscore is replaced: "gz_old_box" gives "obj_old_box_crop". A
  // name without an underscore is used whole.
  const std::size_t cut = zone.find('_');
  const std::string crop =
      "obj_" + (cut == std::string::npos ? zone : zone.substr(cut + 1)) + "_crop";
  if (scene.Exists(crop))
    fit(crop, Num::croprect_init, Num::croprect_x, Num::croprect_y, Num::croprect_w,
        Num::croprect_h);
}

void SubroomImplModule::Show(const std::string& phase, const std::string& zone,
                             const ZonePoints& points, const std::string& frame) {
  platform::SceneGraph& scene = world().platform().scene();
  IsAnim_ = true;
  Lock(true);
  FitInput(zone);
  const double t = SHOW_TIME;
  const auto [start, show] = points;
  PlayTrack(zone, TrackTarget::Of(Num::alp), {K(0.0, 0, 0.0), K(t, 1, 1.0)});
  PlayTrack(zone, TrackTarget::Pos(), {K(0.0, 0, start.x, start.y), K(t, 1, show.x, show.y)});
  // The scale overshoots to 1.1 at 0.4 seconds and settles at 1.0. That middle key is fixed, so
  // SHOW_TIME has to stay above 0.4 to keep the keys in order.
  PlayTrack(zone, TrackTarget::ScalePair(),
            {K(0.0, 0, 0.0, 0.0), K(0.4, 3, 1.1, 1.1), K(t, 3, 1.0, 1.0)});
  // Fading starts from the current opacity, so opening a zone over an already dark backdrop causes
  // no flash.
  const double from = scene.GetNum(BLACK, Num::alp);
  World& w = world();
  PlayTrack(BLACK, TrackTarget::Of(Num::alp), {K(0.0, 0, from), K(t, 0, BLACK_ALP)},
            [this, &w, phase] {
              // The module may have been replaced before the track ends; `this` is only compared
              // until the check shows it is still the registered one.
              if (w.Find(kName) == this) PhaseEnd(phase, false);
            });
  world().hubs().common_impl.PlayAudio("sfx", "audio/aud_zoom_in_zz", {});
  world().hubs().interface.ShowFrameSubroom(zone, frame);
}

void SubroomImplModule::Hide(const std::string& phase, const std::string& zone,
                             const ZonePoints& points, bool nested) {
  IsAnim_ = true;
  world().hubs().common_impl.PlayAudio("sfx", "audio/aud_zoom_out_zz", {});
  Lock(true);
  const double t = HIDE_TIME;
  const auto [start, show] = points;
  World& w = world();
  // The zone's own fade reports the end, because a nested close starts no backdrop track.
  const bool ends = PlayTrack(zone, TrackTarget::Of(Num::alp), {K(0.0, 0, 1.0), K(t, 0, 0.0)},
                              [this, &w, phase] {
                                if (w.Find(kName) == this) PhaseEnd(phase, true);
                              });
  PlayTrack(zone, TrackTarget::Pos(), {K(0.0, 0, show.x, show.y), K(t, 0, start.x, start.y)});
  PlayTrack(zone, TrackTarget::ScalePair(),
            {K(0.0, 0, 1.0, 1.0), K(0.1, 3, 1.1, 1.1), K(t, 3, 0.0, 0.0)});
  // When a nested zone closes, the backdrop stays dark for the zone beneath it.
  if (!nested)
    PlayTrack(BLACK, TrackTarget::Of(Num::alp), {K(0.0, 0, BLACK_ALP), K(t, 0, 0.0)});
  // A zone without its object still closes.
  if (!ends) PhaseEnd(phase, true);
}

}  // namespace game
