/*
 * Adapts the interface to the notched phone and offers the four operations on the port hub. fixUI
 * and fixGrmInput test the device first, while checkGrmInput does its work on whatever device it
 * is called.
 */
#include "game/levels/common/port/notch_fixes.h"

#include <fmt/format.h>

#include "game/shared/common/object_names.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/iphone_x.h"
#include "game/shared/world.h"

namespace game {

using platform::Num;

void NotchFixes::Publish() {
  Port& port = world_.hubs().port;
  // The hub's functions hold this object's address, so it must outlive their use.
  port.checkIphoneX = [this] { return checkIphoneX(); };
  port.fixUI = [this] { fixUI(); };
  port.fixGrmInput = [this](const std::string& room) { fixGrmInput(room); };
  port.checkGrmInput = [this](const std::string& obj) { checkGrmInput(obj); };
}

bool NotchFixes::checkIphoneX() const { return IsIphoneX(world_.platform()); }

void NotchFixes::fixUI() {
  if (strip_made_ || !checkIphoneX()) return;
  // Set before the strip is made, so a failed attempt is logged once and not repeated.
  strip_made_ = true;
  platform::SceneGraph& scene = world_.platform().scene();
  if (!scene.Create(platform::ObjectKind::Spr, kStrip, platform::roots::kHudLayer)) {
    world_.log().Write(fmt::format("port.fixUI: the strip '{}' could not be made", kStrip));
    return;
  }
  scene.SetNum(kStrip, Num::pos_x, kStripAt.x);
  scene.SetNum(kStrip, Num::pos_y, kStripAt.y);
  scene.SetNum(kStrip, Num::pos_z, kStripDepth);
  scene.SetNum(kStrip, Num::input, 0.0);
  scene.SetParam(kStrip, "res", std::string(kStripRes));
}

void NotchFixes::fixGrmInput(const std::string& room_name) {
  if (checkIphoneX()) checkGrmInput(room_name);
}

void NotchFixes::checkGrmInput(const std::string& obj) {
  if (!world_.platform().scene().Exists(obj)) {
    world_.log().Write(fmt::format("port.checkGrmInput: no object '{}'", obj));
    return;
  }
  MakeTallerWalk(obj);
}

// Each child's own children before the child itself.
void NotchFixes::MakeTallerWalk(const std::string& obj) {
  platform::SceneGraph& scene = world_.platform().scene();
  for (const std::string& child : scene.ChildNames(obj)) {
    MakeTallerWalk(child);
    // Only descendants are tested; the object the walk starts from is never resized itself.
    if (GetObjectPrefix(child).value_or("") != "grm") continue;
    const platform::Object* o = scene.Find(child);
    const platform::Rect rect = scene.InputRect(*o);
    // An exact match on 1024 x 142 picks out the lower exits; others keep their area.
    if (rect.w != kLowerExitWidth || rect.h != kLowerExitHeight) continue;
    scene.SetNum(child, Num::inputrect_init, 1.0);
    scene.SetNum(child, Num::inputrect_x, rect.x);
    // The top goes to -162 with a height of 162, so the lower edge lies at 0.
    scene.SetNum(child, Num::inputrect_y, -kTallerExitHeight);
    scene.SetNum(child, Num::inputrect_w, rect.w);
    scene.SetNum(child, Num::inputrect_h, kTallerExitHeight);
  }
}

}  // namespace game
