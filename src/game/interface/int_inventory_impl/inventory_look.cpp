/*
 * Animates the inventory bar and its items: the bar's slides, an item's flight to its slot, moves,
 * drags, drops and hover zooms. Init resets the layout numbers, publishes the constants and wires
 * the arrows and hover areas, whose events ask the core to show or close the bar. Handlers and
 * delayed steps find the core and the look again by name when they run, so they hold no pointer to
 * either. Report ties an animation's end to the core through the event id, and for flights, drags
 * and drops it is handed to the core's own standard animations.
 */
#include "game/interface/int_inventory_impl/inventory_look.h"

#include <fmt/format.h>

#include "game/shared/common/cursor_registry.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/hud_switches.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/int_inventory/inventory_widget.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::InputEvent;
using platform::Num;
using platform::TrackTarget;
using platform::Value;

namespace {

constexpr std::string_view kCore = "int_inventory";
constexpr std::string_view kBackground = "spr_int_inventory";
constexpr double kShowAnimTime = 0.4;
constexpr double kShowPosY = 0;
constexpr double kHidePosY = 94;
constexpr double kMouseOverAnimTime = 0.15;
constexpr double kScaleFocus = 0.9;
constexpr double kArrowAnimTime = 0.3;
constexpr double kMorphTime = 0.3;
constexpr int kFlightIconZ = 1000;
constexpr int kFlashZ = 1001;

// Null while the core is absent, so callers check the result each time.
InventoryWidget* Core(World& world) { return world.FindAs<InventoryWidget>(kCore); }

std::string ShortName(std::string_view name) { return InventoryWidget::ShortName(name); }

// The item's short name from its sub-holder's name.
std::string ItemShortName(std::string_view sub) {
  // "sub_int_inventory_key" gives "key"; a name without the prefix comes back whole.
  constexpr std::string_view kSubPrefix = "sub_int_inventory_";
  if (sub.substr(0, kSubPrefix.size()) == kSubPrefix) sub.remove_prefix(kSubPrefix.size());
  return std::string(sub);
}

}  // namespace

// Its slides can also be asked for by name.
InventoryLook::InventoryLook() : ConstantLook(std::string(kName)) {
  // Takes the first argument as the event id if it is a string. An empty list or a number in first
  // place gives the fallback, "show" or "hide".
  auto id_of = [](const Value& args, const char* fallback) {
    return args.is_array() && !args.empty() && args[0].is_string() ? args[0].get<std::string>()
                                                                    : std::string(fallback);
  };
  DefineOperation("ShowAnim", [this, id_of](const Value& args) { ShowAnim(id_of(args, "show")); });
  DefineOperation("HideAnim", [this, id_of](const Value& args) { HideAnim(id_of(args, "hide")); });
  DefineOperation("ForceShow", [this](const Value&) { ForceShow(); });
}

void InventoryLook::Init() {
  // Back to the defaults before they are published. The item animations read layout_ directly, not
  // the constants set from it here.
  layout_ = InventoryLayout{};
  SetConstant("ITEM_MOVE_ANIM_TIME", layout_.item_move_anim_time);
  SetConstant("ITEM_SCALE", layout_.item_scale);
  SetConstant("DONT_DELETE_ITEMS", layout_.dont_delete_items ? 1 : 0);
  SetConstant("SHOW_ANIM_TIME", kShowAnimTime);
  SetConstant("SHOW_POS_Y", kShowPosY);
  SetConstant("HIDE_POS_Y", kHidePosY);
  SetConstant("ITEM_MOUSE_OVER_ANIM_TIME", kMouseOverAnimTime);
  SetConstant("ITEM_SCALE_FOCUS", kScaleFocus);
  SetConstant("ARROW_ANIM_TIME", kArrowAnimTime);
  platform::SceneGraph& scene = world().platform().scene();
  if (!scene.Exists(kName)) LoadWidgetLayout(world(), kPath, platform::roots::kStorage);
  WireArrow("left");
  WireArrow("right");
  WireHover(kHeader, true);
  // Leaving the background asks for no closing; only the header and the arrows do that.
  WireHover(kBackground, false);
}

std::function<void()> InventoryLook::Report(const std::string& event_id) const {
  return overlays::ReportEnd(world(), kCore, event_id);
}

void InventoryLook::WireArrow(const std::string& side) {
  platform::Platform& platform = world().platform();
  const std::string button = "obj_int_inventory_btn_" + side;
  const platform::OwnerId owner = platform.lifetime().Current();
  World* w = &world();
  auto look = [w]() { return w->FindAs<InventoryLook>(kName); };
  platform.scene().SetHandler(button, InputEvent::MouseDown,
                              platform::Handler{owner, [w, look, side](const Value&) {
                                // The click goes to the core first, and the sound plays through
                                // the look even if there is no core.
                                if (auto* core = Core(*w)) core->ArrowClick(side);
                                if (auto* l = look()) l->PlaySfx("audio/aud_inv_next_stuff");
                              }});
  platform.scene().SetHandler(button, InputEvent::MouseEnter,
                              platform::Handler{owner, [w, look, side](const Value&) {
                                if (auto* l = look()) l->ArrowMouseEnterAnim(side);
                                // Entering an arrow asks for the bar like entering the header
                                // does, and leaving it makes the same close request.
                                if (auto* core = Core(*w)) core->Show(true);
                              }});
  platform.scene().SetHandler(button, InputEvent::MouseLeave,
                              platform::Handler{owner, [w, look, side](const Value&) {
                                if (auto* l = look()) l->ArrowMouseLeaveAnim(side);
                                if (auto* core = Core(*w)) core->CloseRequest(false);
                              }});
}

void InventoryLook::WireHover(std::string_view object, bool with_leave) {
  platform::Platform& platform = world().platform();
  const platform::OwnerId owner = platform.lifetime().Current();
  World* w = &world();
  platform.scene().SetHandler(object, InputEvent::MouseEnter,
                              platform::Handler{owner, [w](const Value&) {
                                if (auto* core = Core(*w)) core->Show(true);
                              }});
  // Without with_leave no leave handler is set, and one set earlier by other code stays as it is.
  if (!with_leave) return;
  platform.scene().SetHandler(object, InputEvent::MouseLeave,
                              platform::Handler{owner, [w](const Value&) {
                                if (auto* core = Core(*w)) core->CloseRequest(false);
                              }});
}

void InventoryLook::PlaySfx(std::string_view path) {
  world().hubs().common_impl.PlayAudio("sfx", std::string(path), {});
}

void InventoryLook::SetBackRect(std::string_view object) {
  platform::SceneGraph& scene = world().platform().scene();
  if (!scene.Exists(object)) return;
  // The input area spans x from -130 to 130 and y from -16 to 12. An object that does not exist is
  // skipped above.
  scene.SetNum(object, Num::inputrect_init, 1);
  scene.SetNum(object, Num::inputrect_x, -130);
  scene.SetNum(object, Num::inputrect_y, -16);
  scene.SetNum(object, Num::inputrect_w, 260);
  scene.SetNum(object, Num::inputrect_h, 28);
}

void InventoryLook::ForceShow() {
  platform::Platform& platform = world().platform();
  // A slide still running would go on writing pos_y, so it is stopped before the bar is put in
  // place. This way of showing plays no sound and takes no event id.
  platform.tracks().Stop(kBar, TrackTarget::Of(Num::pos_y));
  platform.scene().SetNum(kBar, Num::pos_y, kShowPosY);
  SetBackRect(kHeader);
}

void InventoryLook::ShowAnim(const std::string& event_id) {
  platform::SceneGraph& scene = world().platform().scene();
  if (scene.Exists(kFairy)) scene.SetNum(kFairy, Num::active, 1);
  // When opening, the input area is set before the slide starts; when closing, Slide sets it at
  // the end.
  SetBackRect(kBack);
  PlaySfx("audio/aud_inv_slide_open");
  Slide(kShowPosY, 2, event_id, false);
}

void InventoryLook::HideAnim(const std::string& event_id) {
  platform::SceneGraph& scene = world().platform().scene();
  if (scene.Exists(kFairy)) scene.SetNum(kFairy, Num::active, 1);
  PlaySfx("audio/aud_inv_slide_close");
  Slide(kHidePosY, 1, event_id, true);
}

// Starts from wherever the bar stands and always takes the full time, so a
// slide that interrupts the other runs the shorter way in the same time.
void InventoryLook::Slide(double to, int kind, const std::string& event_id, bool rect_at_end) {
  platform::Platform& platform = world().platform();
  // A hide that interrupts a show at y = 40 runs from 40 to 94 in the same 0.4 s.
  const double from = platform.scene().GetNum(kBar, Num::pos_y);
  std::function<void()> report = Report(event_id);
  World* w = &world();
  platform.tracks().Play(kBar, TrackTarget::Of(Num::pos_y),
                         {{0.0, kind, {from}}, {kShowAnimTime, kind, {to}}}, false,
                         [w, report, rect_at_end] {
                           // The input area is set before the report, so the core hears of the end
                           // with the area already in place. The report is sent even if the look
                           // is gone by then.
                           if (auto* look = w->FindAs<InventoryLook>(kName);
                               look && rect_at_end)
                             look->SetBackRect(kBack);
                           report();
                         });
}

// Turns the first child of the fly holder into the flying icon. The child shrinks to nothing in
// 0.3 s while the icon grows from 0 to full size in its place; then fly_on adds the smoke and
// hands the holder to the core, which flies it to the slot.
void InventoryLook::ItemFlyAnim(const std::string& fly, const std::string& sub, int count,
                                const std::string& event_id,
                                const std::optional<std::string>& res) {
  platform::Platform& platform = world().platform();
  platform::SceneGraph& scene = platform.scene();
  // Only a count of exactly 1 marks the item as the first; 0, 2 or more give 0.
  const int first = count == 1 ? 1 : 0;
  const std::vector<std::string> children = scene.ChildNames(fly);
  // With no child there is nothing to fly: the case is logged, and no effect or track starts.
  if (children.empty()) {
    world().log().Write(fmt::format("int_inventory_impl: '{}' carries nothing", fly));
    return;
  }
  const std::string o = children.front();
  // With an image given, the child "spr_a" gives "spr_a_morph". Without one, the slot
  // "sub_int_inventory_key" gives "inv_key_morph", the name that cloning "inv_key" with the suffix
  // "_morph" is expected to produce.
  const std::string icon = res ? o + "_morph" : "inv_" + ItemShortName(sub) + "_morph";
  // Another flight of the item is under way with this icon: its track must
  // keep its own end, which restores the slot.
  const bool icon_taken = scene.Exists(icon);
  if (!icon_taken) MakeFlightIcon(fly, sub, icon, res);
  MakeEffect("fx_" + ShortName(o) + "_top", fly, kFlashFx, kFlashZ);
  // The x scale is used for both axes, so the shrinking starts evenly from it.
  const double from = scene.GetNum(o, Num::scale_x, 1.0);
  platform.tracks().Play(o, TrackTarget::ScalePair(),
                         {{0.0, 0, {from, from}}, {kMorphTime, 0, {0.0, 0.0}}}, false);
  World* w = &world();
  std::function<void()> report = Report(event_id);
  // Captures names, not objects, because it may run only after the 0.3 s growth. If the look or
  // the core is missing by then, the flight is not started.
  auto fly_on = [w, fly, sub, o, first, report] {
    auto* look = w->FindAs<InventoryLook>(kName);
    auto* core = Core(*w);
    if (!look || !core) return;
    look->MakeEffect("fx_" + ShortName(o) + "_bot", fly, kSmokeFx, std::nullopt);
    core->StdItemFlyAnimation(fly, sub, report, first);
  };
  // The order of the tests matters: Play is not reached for an icon that belongs to another
  // flight. If the icon is taken, could not be made, or its track does not start, fly_on runs at
  // once, so the item flies without the growth. Otherwise the end of the track calls it.
  if (icon_taken || !scene.Exists(icon) ||
      !platform.tracks().Play(icon, TrackTarget::ScalePair(),
                              {{0.0, 0, {0.0, 0.0}}, {kMorphTime, 0, {1.0, 1.0}}}, false, fly_on))
    fly_on();
}

// The icon is the item object's copy, or a sprite of the given image; the
// composite item's plus marker stays with the slot.
void InventoryLook::MakeFlightIcon(const std::string& fly, const std::string& sub,
                                   const std::string& icon, const std::optional<std::string>& res) {
  platform::SceneGraph& scene = world().platform().scene();
  if (res) {
    // On failure the caller finds no icon and goes on without one.
    if (!scene.Create(platform::ObjectKind::Spr, icon, fly)) return;
    scene.SetNum(icon, Num::pos_z, kFlightIconZ);
    scene.SetParam(icon, "res", *res);
  } else {
    const std::string item = "inv_" + ItemShortName(sub);
    if (!scene.Clone(item, "_morph", fly)) {
      world().log().Write(fmt::format("int_inventory_impl: no copy of '{}' for its flight", item));
      return;
    }
    const std::string short_name = ItemShortName(sub);
    // The copied parts carry the suffix too, so for "key" the markers to remove are
    // "inv_key_plus_morph" and "spr_key_plus_morph".
    for (const std::string& plus : {item + "_plus_morph", "spr_" + short_name + "_plus_morph"})
      if (scene.Exists(plus)) scene.Delete(plus);
  }
  // The icon must not catch the pointer or be dragged in flight, and zero scale is where its
  // growth track begins.
  scene.SetNum(icon, Num::input, 0);
  scene.SetNum(icon, Num::drag, 0);
  scene.SetNum(icon, Num::scale_x, 0);
  scene.SetNum(icon, Num::scale_y, 0);
}

void InventoryLook::MakeEffect(const std::string& name, const std::string& parent,
                               std::string_view fx, std::optional<int> z) {
  platform::Platform& platform = world().platform();
  // If the particle system cannot be created, nothing is set or started.
  if (!platform.scene().Create(platform::ObjectKind::PartSys, name, parent)) return;
  // The flash passes 1001, one more than a sprite icon's 1000; the smoke passes no depth and keeps
  // the one it was created with.
  if (z) platform.scene().SetNum(name, Num::pos_z, *z);
  platform.particles().SetResource(name, fx);
  platform.particles().Start(name);
}

void InventoryLook::ItemDragAnim(const std::string& obj, const std::string& target,
                                 const std::string& event_id) {
  if (auto* core = Core(world())) core->StdItemDragAnimation(obj, target, Report(event_id));
}

void InventoryLook::ItemDropAnim(const std::string& obj, const std::string& target,
                                 const std::string& event_id) {
  // Passes on the slot scale, the same one an item returns to when the pointer leaves it.
  if (auto* core = Core(world()))
    core->StdItemDropAnimation(obj, target, Report(event_id), layout_.item_scale);
}

void InventoryLook::ItemMoveAnim(const std::string& holder, int kind, platform::Vec2 pos,
                                 const std::string& event_id) {
  platform::Platform& platform = world().platform();
  platform::SceneGraph& scene = platform.scene();
  if (!scene.Exists(holder)) return;
  const double time = layout_.item_move_anim_time;
  const double x = scene.GetNum(holder, Num::pos_x);
  const double y = scene.GetNum(holder, Num::pos_y);
  // Only this track carries the report, so the event is reported for the move alone, although up
  // to three tracks run for the same time.
  platform.tracks().Play(holder, TrackTarget::Pos(), {{0.0, 3, {x, y}}, {time, 3, {pos.x, pos.y}}},
                         false, Report(event_id));
  // Kind 1 shrinks and fades the holder out while it moves, kind 2 brings it to full scale and
  // alpha, and other kinds just move it. A holder at scale 0.5 and alpha 1 goes to 0 and 0 with
  // kind 1, or to 1 and 1 with kind 2.
  if (kind != 1 && kind != 2) return;
  const double to = kind == 1 ? 0.0 : 1.0;
  const int curve = kind == 1 ? 2 : 1;
  const double sx = scene.GetNum(holder, Num::scale_x, 1.0);
  const double sy = scene.GetNum(holder, Num::scale_y, 1.0);
  const double alp = scene.GetNum(holder, Num::alp, 1.0);
  platform.tracks().Play(holder, TrackTarget::ScalePair(),
                         {{0.0, curve, {sx, sy}}, {time, curve, {to, to}}}, false);
  platform.tracks().Play(holder, TrackTarget::Of(Num::alp),
                         {{0.0, curve, {alp}}, {time, curve, {to}}}, false);
}

void InventoryLook::Zoom(const std::string& obj, double to, const std::string& event_id) {
  platform::Platform& platform = world().platform();
  if (!platform.scene().Exists(obj)) return;
  // Starts from the present scale, so leaving an item halfway through its zoom turns it back
  // without a jump. Each zoom takes the full 0.15 s.
  const double sx = platform.scene().GetNum(obj, Num::scale_x, 1.0);
  const double sy = platform.scene().GetNum(obj, Num::scale_y, 1.0);
  platform.tracks().Play(obj, TrackTarget::ScalePair(),
                         {{0.0, 3, {sx, sy}}, {kMouseOverAnimTime, 3, {to, to}}}, false,
                         Report(event_id));
}

void InventoryLook::ItemMouseEnterAnim(const std::string& obj, const std::string& event_id) {
  Zoom(obj, kScaleFocus, event_id);
}

void InventoryLook::ItemMouseLeaveAnim(const std::string& obj, const std::string& event_id) {
  // Returns to the layout's scale rather than to 1, so the item fits its slot again.
  Zoom(obj, layout_.item_scale, event_id);
}

void InventoryLook::ArrowMouseEnterAnim(const std::string& side) {
  // The cursor changes only if the constant resolves to an id; the arrow's highlight fades in
  // either way.
  if (const std::optional<int> id = CursorConstant(world().hubs().cmn, "CURSOR_HAND"))
    world().platform().cursors().Set(*id);
  HoverFade(world().platform(), "spr_int_inventory_arrow_" + side + "_focus", true,
            kArrowAnimTime);
}

void InventoryLook::ArrowMouseLeaveAnim(const std::string& side) {
  if (const std::optional<int> id = CursorConstant(world().hubs().cmn, "CURSOR_DEFAULT"))
    world().platform().cursors().Set(*id);
  // The side "left" gives "spr_int_inventory_arrow_left_focus", the same sprite the enter
  // animation lit.
  HoverFade(world().platform(), "spr_int_inventory_arrow_" + side + "_focus", false,
            kArrowAnimTime);
}

ContentDeclaration InventoryLook::DeclaredContent() const {
  return {.objects = DeclaredNames({kName, kBar, kBack, kHeader, kFairy, kBackground})};
}

}  // namespace game
