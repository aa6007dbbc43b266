/*
 * Builds a swirl from sprites, tracks and deletion timers. Run resolves the target to a Centre,
 * prepares the optional root, makes the glints one after another and then turns the root, which
 * carries them along as its children. The scene's object and timer names are the only record of a
 * running swirl, and both the double-run check and the clean-up of an old root rely on them.
 */
#include "game/toolkit/vortex.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/toolkit/anim_core.h"
#include "game/toolkit/neighbours.h"
#include "game/toolkit/toolkit_geometry.h"
#include "game/shared/world.h"

namespace game::toolkit {

namespace {

using platform::Num;
using platform::TrackTarget;
using platform::Value;

constexpr const char* kMaskRes = "assets/interface/resources/item_back";
constexpr double kPointDepth = 100.0;
constexpr double kRootDepth = 100.0;

}  // namespace

Vortex::Vortex(World& world, Neighbours& neighbours) : world_(world), neighbours_(neighbours) {}

// Tries the current inventory, then the sub-room, then the room, and takes the first that exists
// in the scene.
std::string Vortex::FallbackParent() {
  const platform::SceneGraph& scene = world_.platform().scene();
  const std::string inv = world_.hubs().interface.GetCurrentInv();
  if (!inv.empty() && scene.Exists(inv)) return inv;
  if (const auto zone = world_.hubs().common.GetCurrentSubRoom(); zone && scene.Exists(*zone))
    return *zone;
  const std::string room = neighbours_.CurrentRoom();
  if (!room.empty() && scene.Exists(room)) return room;
  // Nothing on screen to hang it on: the level root still shows it.
  return std::string(platform::roots::kLevel);
}

std::optional<Vortex::Centre> Vortex::Locate(const Value& target, const VortexSettings& s) {
  const platform::SceneGraph& scene = world_.platform().scene();
  Centre c;
  if (const auto point = PointOf(target)) {
    c.at = *point;
    c.z = kPointDepth;
    c.stem = std::string(kPointStem);
  } else {
    // For a target that is not a string, the dumped text serves only the trace line; such a target
    // is refused below whatever the scene contains.
    const std::string name = target.is_string() ? target.get<std::string>() : target.dump();
    if (!target.is_string() || !scene.Exists(name)) {
      world_.hubs().ld.LogTrace({"Error! obj not exist!", name});
      return std::nullopt;
    }
    c.at = {scene.GetNum(name, Num::pos_x), scene.GetNum(name, Num::pos_y)};
    // One above the target, so the glints are not level with it. Taking the target's parent as
    // well keeps the copied position in the same coordinates.
    c.z = scene.GetNum(name, Num::pos_z) + 1.0;
    c.stem = name;
    c.parent = scene.ParentName(name);
  }
  if (s.parent) c.parent = *s.parent;
  if (c.parent.empty() || !scene.Exists(c.parent)) c.parent = FallbackParent();
  return c;
}

// The "tmr_" name is a contract: MakeGlint looks for it to detect a double run, and MakeRoot
// deletes it when it replaces a root.
void Vortex::DeleteAfter(const std::string& obj, double seconds) {
  platform::SceneGraph& scene = world_.platform().scene();
  world_.hubs().ld.StartTimer(seconds,
                              [&scene, obj] {
                                if (scene.Exists(obj)) scene.Delete(obj);
                              },
                              {.name = "tmr_" + obj});
}

bool Vortex::MakeRoot(const std::string& root, const Centre& c, bool create) {
  platform::SceneGraph& scene = world_.platform().scene();
  if (create) {
    // The old timer has to go with the old root, or it would delete the new root of the same name
    // too early.
    for (const std::string& old : {root, "tmr_" + root})
      if (scene.Exists(old)) scene.Delete(old);
    if (!scene.Create(platform::ObjectKind::Obj, root, c.parent)) return false;
    scene.SetParams(root, {{"pos_x", c.at.x}, {"pos_y", c.at.y}, {"pos_z", kRootDepth}});
    return true;
  }
  // An existing root is used where it stands; the centre's position is not applied to it.
  if (scene.Exists(root)) return true;
  world_.hubs().ld.LogTrace({"Error! obj not exist!", root});
  return false;
}

bool Vortex::MakeGlint(int p, const Centre& c, const std::optional<std::string>& root,
                       const VortexSettings& s) {
  platform::Platform& pf = world_.platform();
  platform::SceneGraph& scene = pf.scene();
  // Target "gem" gives "gem_vortex_1", "gem_vortex_2" and so on. Point targets share one stem, so
  // a second point swirl counts as a double run while the first one's sprites or timers are left.
  const std::string name = c.stem + "_vortex_" + std::to_string(p);
  // Checked before making the sprite, so a refused run leaves nothing behind.
  if (scene.Exists(name) || scene.Exists("tmr_" + name)) {
    world_.hubs().ld.LogTrace({std::string(kDoubleRun)});
    return false;
  }
  if (!scene.Create(platform::ObjectKind::Spr, name, root ? *root : c.parent)) return false;
  const double r = s.R.value_or(200.0);
  // Spreads the glints evenly round the circle. With P = 5 and ang0 = 0, p = 1 stands at angle 0
  // and p = 2 at 2π/5, or 72 degrees; with R = 200 the first rim point is 200 to the right of the
  // centre.
  const double a =
      s.ang0.value_or(0.0) + 2.0 * std::numbers::pi * (p - 1) / std::max(1, s.P.value_or(5));
  // On a root both ends are measured from the centre, which the root stands on.
  const platform::Vec2 centre = root ? platform::Vec2{0.0, 0.0} : c.at;
  const platform::Vec2 rim{centre.x + r * std::cos(a), centre.y + r * std::sin(a)};
  const bool expand = s.expand.value_or(false);
  const platform::Vec2 from = expand ? centre : rim, to = expand ? rim : centre;
  scene.SetParams(name, {{"pos_x", rim.x},
                         {"pos_y", rim.y},
                         {"pos_z", c.z},
                         {"res", s.res.value_or(kMaskRes)},
                         {"input", 0},
                         {"visible", 0}});
  const double t = s.animTime.value_or(0.4);
  // Position and scale share the duration t, so both end together. By default the flight takes 0.4
  // s and the sprite is deleted after 2.0 s, which leaves the glint time to finish.
  const TrackKeys path = s.straight.value_or(false)
                             ? TrackKeys{{0.0, 0, {from.x, from.y}}, {t, 0, {to.x, to.y}}}
                             : Spiral(from, to, {.turns = s.Rot.value_or(0.5), .time = t});
  pf.tracks().Play(name, TrackTarget::Pos(), path, false);
  const double s0 = s.start_scale.value_or(0.0), s1 = s.end_scale.value_or(1.0);
  pf.tracks().Play(name, TrackTarget::ScalePair(), {{0.0, 0, {s0, s0}}, {t, 0, {s1, s1}}}, false);
  // The glint replaces an earlier one of this sprite itself.
  world_.hubs().ld.FxBlickAnmObj(name, false, {});
  DeleteAfter(name, s.animEnd.value_or(2.0));
  return true;
}

void Vortex::TurnRoot(const std::string& root, const VortexSettings& s) {
  platform::Platform& pf = world_.platform();
  const double t = s.galactic_animtime.value_or(s.animTime.value_or(0.4));
  // The angle is in radians: the defaults give 4 * 2π * 1, about 25.1, which is four full turns. A
  // galactic_dir of -1 turns the other way.
  const double turn =
      s.galactic_Rot.value_or(4.0) * 2.0 * std::numbers::pi * s.galactic_dir.value_or(1.0);
  const double end = s.galactic_scaleend.value_or(0.5);
  pf.tracks().Play(root, TrackTarget::Of(Num::ang), {{0.0, 0, {0.0}}, {t, 0, {turn}}}, false);
  pf.tracks().Play(root, TrackTarget::ScalePair(), {{0.0, 0, {1.0, 1.0}}, {t, 2, {end, end}}},
                   false);
  DeleteAfter(root, s.animEnd.value_or(2.0));
}

void Vortex::Run(const Value& target, const VortexSettings& settings, EndFn end) {
  const std::optional<Centre> c = Locate(target, settings);
  // An unresolved target ends the run here, and the end callback is never scheduled.
  if (!c) return;
  const std::optional<std::string>& root = settings.galactic_root;
  // Without a root the glints hang directly on the centre's parent; a root that could not be made
  // or found means no glints.
  const bool glints = !root || MakeRoot(*root, *c, settings.galactic_createroot.value_or(true));
  const int count = settings.P.value_or(5);
  for (int p = 1; glints && p <= count; ++p)
    if (!MakeGlint(p, *c, root, settings)) break;
  // Reached after a refused glint too, so a root that exists still turns and gets its deletion
  // timer.
  if (root && world_.platform().scene().Exists(*root)) TurnRoot(*root, settings);
  // The callback waits for the flight time, not for the sprites' deletion, and is scheduled even
  // if no glint was made.
  if (end) world_.hubs().ld.StartTimer(settings.animTime.value_or(0.4), end, {});
}

}  // namespace game::toolkit
