/*
 * Gives an opened zone its own frame, cloned from the template that Init loads. Show makes the
 * clone and sets its depth and grid by the frame variant; Construct then sizes the grid and places
 * the close button's anchor, so it needs Show first. Hide deletes the clone and leaves the
 * template. name_ and subroom_name_ carry the current frame between these calls, and the close
 * click is only sent as an event.
 */
#include "game/shared/interface/widgets/int_frame_subroom/frame_subroom_widget.h"

#include <fmt/format.h>

#include "game/shared/common/message_ids.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/look_constants.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/int_frame_subroom/frame_subroom_look_calls.h"
#include "game/shared/interface/widgets/int_frame_subroom/frame_variant.h"
#include "game/shared/operation_args.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::Value;

namespace {

// {x, y} or [x, y]; none for anything else.
std::optional<platform::Vec2> PointOf(const Value& v) {
  if (v.is_object() && v.contains("x") && v.contains("y") && v["x"].is_number() &&
      v["y"].is_number())
    return platform::Vec2{v["x"].get<double>(), v["y"].get<double>()};
  if (v.is_array() && v.size() >= 2 && v[0].is_number() && v[1].is_number())
    return platform::Vec2{v[0].get<double>(), v[1].get<double>()};
  return std::nullopt;
}

void SetFlags(platform::SceneGraph& scene, std::string_view name, bool on,
              std::initializer_list<Num> flags) {
  for (Num n : flags) scene.SetNum(name, n, on ? 1.0 : 0.0);
}

}  // namespace

FrameSubroomWidget::FrameSubroomWidget() : HudWidget(std::string(kName)) {}

void FrameSubroomWidget::Init(int pos_z) {
  if (!EnsureWidgetRoot(world(), kName, kPath)) return;
  world().hubs().interface.LoadImplementation("frame_subroom", std::nullopt);
  PlaceWidgetRoot(world(), kName, pos_z);
  block_ = false;
}

void FrameSubroomWidget::Show(const std::string& subroom_name, const std::string& frame) {
  platform::SceneGraph& scene = world().platform().scene();
  // These checks come before the names are stored, so a refused call leaves the previous frame's
  // names in place.
  if (subroom_name.empty() || !scene.Exists(subroom_name) || !scene.Exists(kName)) {
    world().log().Write(
        fmt::format("int_frame_subroom.Show: no zone '{}' or no template; no frame", subroom_name));
    return;
  }
  subroom_name_ = subroom_name;
  // For the zone "zz_attic" the clone is "int_frame_subroom_zz_attic", the template's name plus
  // the suffix given to Clone.
  name_ = std::string(kName) + "_" + subroom_name;
  // A copy left from an earlier opening of the same zone.
  if (scene.Exists(name_)) scene.Delete(name_);
  if (!scene.Clone(kName, "_" + subroom_name, subroom_name)) return;
  const FrameVariant variant = FrameVariantOf(frame);
  if (variant.locked) LockZone(subroom_name);
  SetFlags(scene, name_, true, {Num::input, Num::visible, Num::active});
  scene.SetNum(name_, Num::pos_x, 0);
  scene.SetNum(name_, Num::pos_y, 0);
  scene.SetNum(name_, Num::pos_z, variant.z);
  // The grid inside the clone carries the same suffix, so its name is "grd_" plus the clone's
  // name.
  SetFlags(scene, "grd_" + name_, variant.grid, {Num::visible, Num::input});
}

// A locked zone stays open until the game closes it.
void FrameSubroomWidget::LockZone(const std::string& zone) {
  platform::SceneGraph& scene = world().platform().scene();
  // "zz_attic" is cut to "attic", which gives the lock "obj_attic_lock"; the button gets the
  // "_zz_" prefix back. A zone name without an underscore is used whole.
  const std::size_t cut = zone.find('_');
  const std::string short_name = cut == std::string::npos ? zone : zone.substr(cut + 1);
  const std::string lock = "obj_" + short_name + "_lock";
  if (scene.Exists(lock)) SetFlags(scene, lock, false, {Num::active, Num::input});
  const std::string button = std::string(kButton) + "_zz_" + short_name;
  if (scene.Exists(button)) SetFlags(scene, button, false, {Num::visible, Num::input});
  // Each of the three objects is optional; those that are absent are passed over.
  if (scene.Exists(kOutsideArea)) scene.SetNum(kOutsideArea, Num::input, 0);
}

void FrameSubroomWidget::Construct(double frame_w, double frame_h, const Value& position_button,
                                   const Value& /*extended*/) {
  platform::SceneGraph& scene = world().platform().scene();
  // Without a frame from Show there is nothing to size.
  if (name_.empty() || !scene.Exists(name_)) return;
  const auto* look = world().FindAs<ConstantLook>(FrameSubroomLookCalls::kName);
  // The numbers here stand in both when there is no look and when the look lacks the constant.
  const double border_w = look ? look->ConstantOr("GRID_BORDER_W", 45) : 45;
  const double border_h = look ? look->ConstantOr("GRID_BORDER_H", 45) : 45;
  // The border is added once to each full side: with the default 45, a 600 by 400 zone gets a grid
  // of 645 by 445.
  GridParams grid{frame_w + border_w, frame_h + border_h, 97, 97, 8, 8};
  if (look) {
    grid.corner_w = look->ConstantOr("GRID_CORNER_W", 97);
    grid.corner_h = look->ConstantOr("GRID_CORNER_H", 97);
    grid.mid_w = look->ConstantOr("GRID_MID_W", 8);
    grid.mid_h = look->ConstantOr("GRID_MID_H", 8);
  }
  // The corners reach well over the zone: clicks pass wherever the zone is.
  if (scene.Exists("grd_" + name_))
    scene.SetParam("grd_" + name_, "opening",
                 Value::array({-frame_w / 2, -frame_h / 2, frame_w, frame_h}));
  world().hubs().interface.FrameGridSet(name_, grid);
  // Just beyond the zone's top-right corner, unless the opener placed it.
  const platform::Vec2 at =
      PointOf(position_button).value_or(platform::Vec2{0.55 * frame_w, -0.55 * frame_h});
  const std::string anchor = std::string(kAnchor) + "_" + subroom_name_;
  scene.SetNum(anchor, Num::pos_x, at.x);
  scene.SetNum(anchor, Num::pos_y, at.y);
}

bool FrameSubroomWidget::Hide() {
  platform::SceneGraph& scene = world().platform().scene();
  // Hiding twice, or before any Show, does nothing and still reports success.
  if (name_.empty() || !scene.Exists(name_)) return true;
  SetFlags(scene, name_, false, {Num::input, Num::visible, Num::active});
  scene.Delete(name_);
  return true;
}

void FrameSubroomWidget::ButtonCloseClick() {
  if (block_) return;
  // The frame does not hide itself here; that is left to whoever handles the event.
  world().platform().bus().Send(Event_FrameSubroom_Click, Value::object());
}

}  // namespace game
