/*
 * Moves the notification panel by tracks on its x position and answers the mouse on its go-to
 * buttons. Init has to come first: it loads the layout whose buttons then get their handlers. A
 * click goes on to the core widget, while hover is handled here by fading the button's focus
 * sprite. Both slides hand the core their event id when they end.
 */
#include "game/interface/int_panel_notification_impl/panel_notification_look.h"

#include <array>

#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::InputEvent;
using platform::Num;
using platform::TrackTarget;
using platform::Value;

namespace {

constexpr std::string_view kCore = "int_panel_notification";
// Each type spells out the names of its button, focus sprite, text and content, so an entry added
// here is bound by Init and declared by DeclaredContent alike.
constexpr std::array<std::string_view, 2> kButtonTypes = {"achievement", "coin"};
constexpr int kSlideInKind = 2;
constexpr int kSlideOutKind = 1;
constexpr int kHoverKind = 3;

std::string ButtonOf(std::string_view type) {
  return "btn_int_panel_notification_" + std::string(type) + "_goto";
}
std::string FocusOf(std::string_view type) {
  return "spr_int_panel_notification_" + std::string(type) + "_goto_focus";
}

}  // namespace

// The layout is loaded just when its root is not in the scene yet, and before the binding, since
// BindButton passes over a button it can't find.
void PanelNotificationLook::Init() {
  SetConstant("DELAY_TIME", 4.0);
  SetConstant("DIRECTION", -1);
  SetConstant("POSITION", 0);
  if (!world().platform().scene().Exists(kName))
    LoadWidgetLayout(world(), kPath, platform::roots::kStorage);
  for (std::string_view type : kButtonTypes) BindButton(std::string(type));
}

void PanelNotificationLook::BindButton(const std::string& type) {
  platform::Platform& platform = world().platform();
  platform::SceneGraph& scene = platform.scene();
  const std::string button = ButtonOf(type);
  if (!scene.Exists(button)) return;
  const platform::OwnerId owner = platform.lifetime().Current();
  World* w = &world();
  scene.SetHandler(button, InputEvent::MouseDown,
                   platform::Handler{owner, [w](const Value&) {
                                       // The core is looked up at the click, so a click without a
                                       // core does nothing.
                                       if (auto* core = w->FindAs<HudWidget>(kCore))
                                         core->MouseDown();
                                     }});
  const std::string focus = FocusOf(type);
  scene.SetHandler(button, InputEvent::MouseEnter,
                   platform::Handler{owner, [this, focus](const Value&) { Hover(focus, true); }});
  scene.SetHandler(button, InputEvent::MouseLeave,
                   platform::Handler{owner, [this, focus](const Value&) { Hover(focus, false); }});
}

// An interrupted fade keeps its speed.
void PanelNotificationLook::Hover(const std::string& focus, bool enter) {
  // Set ahead of the focus check, so a button without a focus sprite still changes the cursor.
  overlays::SetCursor(world(), enter ? "CURSOR_HAND" : "CURSOR_DEFAULT");
  platform::Platform& platform = world().platform();
  if (!platform.scene().Exists(focus)) return;
  const double a = platform.scene().GetNum(focus, Num::alp);
  const double to = enter ? 1.0 : 0.0;
  // The time is the share of alpha still to go: at alpha 0.4, entering takes 0.6 * 0.3 = 0.18 s
  // and leaving 0.4 * 0.3 = 0.12 s.
  const double seconds = (enter ? 1.0 - a : a) * kMouseOverAnimTime;
  // Alpha is already at its goal, but a fade the other way may have just begun; it is stopped so
  // that it can't move alpha off again.
  if (seconds <= 0.0) {
    platform.tracks().Stop(focus, TrackTarget::Of(Num::alp));
    platform.scene().SetNum(focus, Num::alp, to);
    return;
  }
  overlays::Animate(platform, focus, Num::alp, a, to, seconds, kHoverKind);
}

void PanelNotificationLook::SetExtended(const std::string& type, const Value& data) {
  // Null, an empty object or any other kind of value leaves the text's parameters as they were.
  if (data.is_object() && !data.empty()) world().platform().scene().SetParams(TextOf(type), data);
}

void PanelNotificationLook::ShowAnim(const std::string& event_id) {
  platform::Platform& platform = world().platform();
  platform.scene().SetNum(kSlide, Num::pos_x, kHidePosition);
  overlays::Animate(platform, kSlide, Num::pos_x, kHidePosition, kShowPosition, kShowTime,
                    kSlideInKind, overlays::ReportEnd(world(), kCore, event_id));
}

// Starts from the shown x of 128, not from where the panel stands, so it expects a slide-in that
// has finished.
void PanelNotificationLook::HideAnim(const std::string& event_id) {
  overlays::Animate(world().platform(), kSlide, Num::pos_x, kShowPosition, kHidePosition, kShowTime,
                    kSlideOutKind, overlays::ReportEnd(world(), kCore, event_id));
}

ContentDeclaration PanelNotificationLook::DeclaredContent() const {
  std::vector<std::string> names = DeclaredNames({kName, kSlide, kStorage});
  for (std::string_view type : kButtonTypes) {
    names.push_back(ContentOf(std::string(type)));
    names.push_back(TextOf(std::string(type)));
    names.push_back(ButtonOf(type));
    names.push_back(FocusOf(type));
  }
  return {.objects = names};
}

}  // namespace game
