/*
 * Turns the panel core's calls into scene writes and tracks, and passes arrow clicks back to the
 * core. Init publishes the layout constants, loads the scene data if it is missing and wires the
 * two arrows; hover glow is handled here without the core. Calls that carry an event id wrap it
 * with Report and hand the result to a track, or to the core's own flight, drag and drop routines,
 * as the end hook. The core is looked up by name at the moment of use, so a call that finds none
 * skips the core's part. Tracks mostly start from the values now in the scene, so an interrupted
 * move continues from where it stands.
 */
#include "game/interface/int_itempanel_impl/itempanel_look.h"

#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/ho_panels/ho_panel_shared.h"
#include "game/shared/interface/widgets/int_itempanel/itempanel_widget.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::TrackTarget;

namespace {

// The slides of ShowAnim and HideAnim move this root, which carries the whole strip, and leave the
// slot hubs' own positions alone.
constexpr std::string_view kRoot = "int_itempanel_impl";

// A resource name without one trailing postfix.
std::string WithoutPostfix(const std::string& res, const std::string& postfix) {
  // The size test comes first because the subtraction is unsigned and would wrap for a name
  // shorter than the postfix. With postfix "_m", "key_m" gives "key", while "key" and "m" come
  // back unchanged.
  if (!postfix.empty() && res.size() >= postfix.size() &&
      res.compare(res.size() - postfix.size(), postfix.size(), postfix) == 0)
    return res.substr(0, res.size() - postfix.size());
  return res;
}

}  // namespace

// Publishes the constants, makes sure the layout is in the scene, then binds the arrows. The scale
// and move time come from the same layout_ that layout() returns, so readers of either see the
// same numbers.
void ItemPanelLook::Init() {
  SetConstant("DIRECTION", 0);
  SetConstant("ITEM_SCALE", layout_.item_scale);
  SetConstant("ITEM_MOVE_ANIM_TIME", layout_.item_move_anim_time);
  platform::Platform& platform = world().platform();
  // Loaded only when the root is absent, so running Init again does not load the scene data a
  // second time.
  if (!platform.scene().Exists(kName))
    LoadWidgetLayout(world(), kPath, platform::roots::kStorage);
  World* w = &world();
  const platform::OwnerId owner = platform.lifetime().Current();
  // The handlers copy side, because the loop variable ends with each pass while the handlers live
  // on. They are registered under the current lifetime owner, and the hover ones also hold this,
  // so the look must outlive them.
  for (const std::string side : {"left", "right"}) {
    const std::string area = "obj_int_itempanel_btn_" + side;
    platform.scene().SetHandler(area, platform::InputEvent::MouseDown,
                                platform::Handler{owner, [w, side](const platform::Value&) {
                                  // The core is searched for at click time and not kept from Init,
                                  // so a click with no core present does nothing.
                                  if (auto* core = w->FindAs<ItemPanelWidget>(
                                          ItemPanelWidget::kName))
                                    core->ArrowClick(side);
                                }});
    platform.scene().SetHandler(area, platform::InputEvent::MouseEnter,
                                platform::Handler{owner, [this, side](const platform::Value&) {
                                  ArrowHover(side, true);
                                }});
    platform.scene().SetHandler(area, platform::InputEvent::MouseLeave,
                                platform::Handler{owner, [this, side](const platform::Value&) {
                                  ArrowHover(side, false);
                                }});
  }
}

// Makes the end hook for an event id. A caller must attach it to a single track or routine per
// request, or the core would hear of the same event more than once.
std::function<void()> ItemPanelLook::Report(const std::string& event_id) const {
  return overlays::ReportEnd(world(), ItemPanelWidget::kName, event_id);
}

// Slides the root from 878 to 700 in 0.45 seconds. Both ends are fixed, so a strip caught halfway
// first jumps to the start value.
void ItemPanelLook::ShowAnim(const std::string& event_id) {
  world().platform().tracks().Play(kRoot, TrackTarget::Of(Num::pos_y),
                                   {{0.0, 3, {kPosYBot}}, {kMoveAnimTime, 3, {kPosYTop}}}, false,
                                   Report(event_id));
}

void ItemPanelLook::HideAnim(const std::string& event_id) {
  world().platform().tracks().Play(kRoot, TrackTarget::Of(Num::pos_y),
                                   {{0.0, 3, {kPosYTop}}, {kMoveAnimTime, 3, {kPosYBot}}}, false,
                                   Report(event_id));
}

// Places a hub at once, with no track and no event report. Visibility is written as alpha and both
// scales together, the same three values ItemMoveAnim drives, so a hub hidden here can later grow
// in from zero.
void ItemPanelLook::ItemSet(const std::string& hub, platform::Vec2 at, bool visible) {
  platform::SceneGraph& scene = world().platform().scene();
  const double v = visible ? 1.0 : 0.0;
  scene.SetNum(hub, Num::pos_x, at.x);
  scene.SetNum(hub, Num::pos_y, at.y);
  for (Num n : {Num::alp, Num::scale_x, Num::scale_y}) scene.SetNum(hub, n, v);
}

// Moves a hub from its present place to the target and, for kinds other than 0, scales and fades
// it over the same time. A hub leaving from scale 1 and alpha 1 reaches 0 in all three values just
// as it arrives.
void ItemPanelLook::ItemMoveAnim(const std::string& hub, int kind, platform::Vec2 at,
                                 const std::string& event_id) {
  platform::Platform& platform = world().platform();
  const double t = layout_.item_move_anim_time;
  const double x = platform.scene().GetNum(hub, Num::pos_x);
  const double y = platform.scene().GetNum(hub, Num::pos_y);
  // Only the position track carries the report, since it runs for every kind; the scale and alpha
  // tracks below last equally long and end silently, which keeps it to one report per move.
  platform.tracks().Play(hub, TrackTarget::Pos(), {{0.0, 3, {x, y}}, {t, 3, {at.x, at.y}}}, false,
                         Report(event_id));
  if (kind == 0) return;
  const double to = kind == 1 ? 0.0 : 1.0;
  // The curve differs by direction: 2 when the hub shrinks away, 1 when it grows in. ArrowHover
  // pairs them the other way round.
  const int curve = kind == 1 ? 2 : 1;
  const double sx = platform.scene().GetNum(hub, Num::scale_x);
  const double sy = platform.scene().GetNum(hub, Num::scale_y);
  const double a = platform.scene().GetNum(hub, Num::alp);
  platform.tracks().Play(hub, TrackTarget::ScalePair(), {{0.0, curve, {sx, sy}}, {t, curve, {to, to}}},
                         false);
  platform.tracks().Play(hub, TrackTarget::Of(Num::alp), {{0.0, curve, {a}}, {t, curve, {to}}}, false);
}

// Marks an item as unavailable when mark is 1 and restores it for other values. An item with a
// marked postfix swaps its image resource; without one it is tinted instead. Both paths switch
// input and drag, so a marked item can be neither clicked nor dragged.
void ItemPanelLook::ItemAvailabilitySet(const std::string& item, int mark) {
  platform::SceneGraph& scene = world().platform().scene();
  if (!scene.Exists(item)) return;
  auto* core = world().FindAs<ItemPanelWidget>(ItemPanelWidget::kName);
  std::optional<std::string> postfix = core ? core->GetMarkedPostfix(item) : std::nullopt;
  // An empty postfix or "0" counts as having no marked image, which sends the item to the tint
  // below.
  if (postfix && (postfix->empty() || *postfix == "0")) postfix.reset();
  const double on = mark == 1 ? 0.0 : 1.0;
  scene.SetNum(item, Num::input, on);
  scene.SetNum(item, Num::drag, on);
  if (postfix) {
    const platform::Value res = scene.GetParam(item, "res");
    // The postfix is stripped before it is added again, so marking twice does not stack it: with
    // "_m", "key" becomes "key_m", and a second mark strips that to "key" and again yields
    // "key_m". A parameter that is not a string is taken as an empty name.
    std::string base = WithoutPostfix(res.is_string() ? res.get<std::string>() : "", *postfix);
    if (mark != 1) base = WithoutPostfix(base, *postfix);
    scene.SetParam(item, "res", mark == 1 ? base + *postfix : base);
    return;
  }
  // Marked items get red 0.5 with green and blue 0, a dark red; restoring writes 1 to all three
  // channels, so any other tint the item had is lost.
  const double r = mark == 1 ? 0.5 : 1.0, g = mark == 1 ? 0.0 : 1.0;
  scene.SetNum(item, Num::color_r, r);
  scene.SetNum(item, Num::color_g, g);
  scene.SetNum(item, Num::color_b, g);
}

// Morphs the flying object into the item's picture, then lets the core fly it to its slot. The
// first child of fly shrinks away while a sprite beside it grows in, both over 0.3 seconds; the
// flight starts when the growth ends.
void ItemPanelLook::ItemFlyAnim(const std::string& fly, const std::string& sub_hub,
                                const std::string& event_id,
                                const std::optional<std::string>& res) {
  platform::Platform& platform = world().platform();
  platform::SceneGraph& scene = platform.scene();
  const std::vector<std::string> children = scene.ChildNames(fly);
  if (children.empty()) return;
  const std::string object = children.front();
  const std::string morph = object + "_morph";
  // The item name is built by cutting the prefix by length: "sub_int_itempanel_key" gives
  // "itm_key". The text of the prefix is not checked, and a shorter name would make substr throw.
  const std::string item = "itm_" + sub_hub.substr(std::string("sub_int_itempanel_").size());
  std::string resource = res.value_or("");
  // A resource given by the caller is used as it is. Otherwise the item's own is read and its
  // marked postfix removed, so the flight shows the plain picture even when the slot holds the
  // marked one.
  if (!res) {
    const platform::Value r = scene.GetParam(item, "res");
    resource = r.is_string() ? r.get<std::string>() : "";
    auto* core = world().FindAs<ItemPanelWidget>(ItemPanelWidget::kName);
    if (auto postfix = core ? core->GetMarkedPostfix(item) : std::nullopt)
      resource = WithoutPostfix(resource, *postfix);
  }
  // A morph left by an earlier flight is reused; its depth, scale and picture are set afresh
  // below, so its old state does not show.
  if (!scene.Exists(morph)) scene.Create(platform::ObjectKind::Spr, morph, fly);
  scene.SetNum(morph, Num::pos_z, 1000);
  scene.SetNum(morph, Num::scale_x, 0);
  scene.SetNum(morph, Num::scale_y, 0);
  scene.SetParam(morph, "res", resource);
  const double sx = scene.GetNum(object, Num::scale_x, 1), sy = scene.GetNum(object, Num::scale_y, 1);
  platform.tracks().Play(object, TrackTarget::ScalePair(), {{0.0, 0, {sx, sy}}, {0.3, 0, {0, 0}}},
                         false);
  World* w = &world();
  platform.tracks().Play(morph, TrackTarget::ScalePair(), {{0.0, 0, {0, 0}}, {0.3, 0, {1, 1}}},
                         false, [w, fly, sub_hub, event_id, this] {
                           // The core is looked up again because it may have gone during the
                           // morph. The event is reported by the core's flight and not by this
                           // track, so the id covers morph and flight together.
                           if (auto* core = w->FindAs<ItemPanelWidget>(ItemPanelWidget::kName))
                             core->StdItemFlyAnimation(fly, sub_hub, Report(event_id), false);
                         });
}

void ItemPanelLook::ItemDragAnim(const std::string& slot, const std::string& sub_hub,
                                 const std::string& event_id) {
  if (auto* core = world().FindAs<ItemPanelWidget>(ItemPanelWidget::kName))
    core->StdItemDragAnimation(slot, sub_hub, Report(event_id));
}

// Unlike the drag, the drop also passes the item scale, the same resting size ItemMouseLeaveAnim
// returns to.
void ItemPanelLook::ItemDropAnim(const std::string& slot, const std::string& sub_hub,
                                 const std::string& event_id) {
  if (auto* core = world().FindAs<ItemPanelWidget>(ItemPanelWidget::kName))
    core->StdItemDropAnimation(slot, sub_hub, Report(event_id), layout_.item_scale);
}

// Runs from the present scale in a fixed 0.15 seconds whatever the distance, so a leave that cuts
// an enter short starts without a jump.
void ItemPanelLook::ScaleTo(const std::string& slot, double to, int kind,
                            const std::string& event_id) {
  platform::Platform& platform = world().platform();
  const double sx = platform.scene().GetNum(slot, Num::scale_x);
  const double sy = platform.scene().GetNum(slot, Num::scale_y);
  platform.tracks().Play(slot, TrackTarget::ScalePair(),
                         {{0.0, kind, {sx, sy}}, {kItemMouseOverTime, kind, {to, to}}}, false,
                         Report(event_id));
}

void ItemPanelLook::ItemMouseEnterAnim(const std::string& slot, const std::string& event_id) {
  ScaleTo(slot, kItemScaleFocus, 3, event_id);
}

void ItemPanelLook::ItemMouseLeaveAnim(const std::string& slot, const std::string& event_id) {
  ScaleTo(slot, layout_.item_scale, 3, event_id);
}

// The cursor changes before the glow is looked up, so an arrow without a glow sprite still gets
// the hand.
void ItemPanelLook::ArrowHover(const std::string& side, bool enter) {
  platform::Platform& platform = world().platform();
  ho::SetCursor(world(), enter ? "CURSOR_HAND" : "CURSOR_DEFAULT");
  const std::string glow = "spr_int_itempanel_arrow_" + side + "_focus";
  if (!platform.scene().Exists(glow)) return;
  const double a = platform.scene().GetNum(glow, Num::alp);
  const double to = enter ? 1.0 : 0.0;
  // The time shrinks with the distance left, keeping the fade at a constant speed. At alpha 0.25
  // an enter takes 0.75 * 0.3 = 0.225 seconds and a leave 0.25 * 0.3 = 0.075. This relies on alpha
  // staying within 0 to 1.
  const double time = (enter ? 1.0 - a : a) * kArrowAnimTime;
  const int kind = enter ? 2 : 1;
  platform.tracks().Play(glow, TrackTarget::Of(Num::alp), {{0.0, kind, {a}}, {time, kind, {to}}},
                         false);
}

}  // namespace game
