/*
 * Fades the tutorial box in and out, shows and hides its pointer arrows and sends button presses
 * to the `int_tutorial` core. Init has to run first: it loads the layout, binds the buttons and
 * keeps the arrow template that ArrowShow lays on new and reused arrows. ShowAnim takes a lock for
 * the length of the fade-in, and either the end of that fade or HideAnim gives it back, with
 * `lock_held_` making sure it is released once. Callbacks that need the look or the core find them
 * by name when they run.
 */
#include "game/interface/int_tutorial_impl/tutorial_look.h"

#include <cmath>

#include "game/shared/hubs.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/int_tutorial/tutorial_widget.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::InputEvent;
using platform::Num;
using platform::Value;

namespace {

constexpr std::string_view kCore = "int_tutorial";
constexpr int kBoxFadeKind = 2;
constexpr int kArrowKind = 3;
constexpr double kBobReach = 20.0;
// Time of the whole swing, out and back, so each leg takes 0.7.
constexpr double kBobTime = 1.4;

struct ButtonAnswer {
  std::string_view button;
  std::string_view answer;
};
// Init binds the buttons from this table and DeclaredContent declares them from it, so a new row
// is enough for both. Each name must begin with "obj_", as BindButton cuts off its first four
// characters.
constexpr ButtonAnswer kButtons[] = {{"obj_int_tutorial_buttons_left", "yes"},
                                     {"obj_int_tutorial_buttons_mid", "no"},
                                     {"obj_int_tutorial_buttons_right", "skipall"}};

}  // namespace

void TutorialLook::Init() {
  SetConstant("GRID_CORNER_W", 79);
  SetConstant("GRID_CORNER_H", 79);
  SetConstant("GRID_MID_W", 2);
  SetConstant("GRID_MID_H", 2);
  SetConstant("GRID_FIXED_W", 420);
  SetConstant("GRID_BORDER_H", 50);
  SetConstant("GRID_MIN_H", 200);
  SetConstant("SHOW_ANIM_TIME", 0.3);
  platform::Platform& platform = world().platform();
  // A root already in the scene is kept as it is; the layout is loaded only when there is none.
  if (!platform.scene().Exists(kName))
    LoadWidgetLayout(world(), kPath, platform::roots::kStorage);
  // Emptied first, so that without a template object in the scene the arrows take their parameters
  // from their own records alone.
  template_ = Value::object();
  if (platform.scene().Exists(kTemplateArrow)) {
    template_ = platform.scene().GetParams(kTemplateArrow);
    // These four belong to the template object itself. The rest is later set on arrows that have
    // names of their own, so a name or kind carried along would work against the object it lands
    // on.
    for (const char* key : {"name", "kind", "draw_width", "draw_height"}) template_.erase(key);
  }
  lock_held_ = false;
  for (const ButtonAnswer& b : kButtons) BindButton(b.button, b.answer);
  World* w = &world();
  // A press on the click area is passed to the facade as "empty", while the three buttons below
  // hand their answer to the core directly.
  platform.scene().SetHandler(TutorialWidget::kClickArea, InputEvent::MouseDown,
                              platform::Handler{platform.lifetime().Current(), [w](const Value&) {
                                w->hubs().common_impl.Tutorial_Click("empty");
                              }});
}

// Hover goes to the rules layer's dialog-button feedback, by the button's
// name without "obj_".
void TutorialLook::BindButton(std::string_view button, std::string_view answer) {
  platform::Platform& platform = world().platform();
  World* w = &world();
  const platform::OwnerId owner = platform.lifetime().Current();
  // "obj_int_tutorial_buttons_left" becomes "int_tutorial_buttons_left". A name shorter than four
  // characters would make substr throw.
  const std::string short_name(button.substr(4));
  // The core is looked up at the press, so a press while it is absent does nothing. The answer is
  // copied into a string that the handler owns.
  platform.scene().SetHandler(button, InputEvent::MouseDown,
                              platform::Handler{owner, [w, answer = std::string(answer)](
                                                           const Value&) {
                                if (auto* core = w->FindAs<TutorialWidget>(kCore))
                                  core->MouseDown(answer);
                              }});
  using HoverEntry = decltype(CommonImplDialogs::DialogButtonMouseEnter) CommonImplDialogs::*;
  // `entry` points to a data member of the hub, not to a function. The callable is therefore read
  // at the hover itself, and one installed on the hub after Init is the one that runs.
  for (const auto& [event, entry] :
       {std::pair<InputEvent, HoverEntry>{InputEvent::MouseEnter,
                                          &CommonImplDialogs::DialogButtonMouseEnter},
        std::pair<InputEvent, HoverEntry>{InputEvent::MouseLeave,
                                          &CommonImplDialogs::DialogButtonMouseLeave}}) {
    platform.scene().SetHandler(button, event,
                                platform::Handler{owner, [w, entry, short_name](const Value&) {
                                                    (w->hubs().common_impl.*entry)(short_name);
                                                  }});
  }
}

void TutorialLook::ShowAnim(const std::string& event_id, GridSize /*size*/) {
  platform::Platform& platform = world().platform();
  platform::SceneGraph& scene = platform.scene();
  // Taken before the fade starts and noted in `lock_held_`, so that a HideAnim during the fade
  // knows there is a lock to give back.
  world().hubs().common_impl.CustomLock(true, std::string(kShowLock));
  lock_held_ = true;
  scene.SetNum(kName, Num::visible, 1.0);
  overlays::SetInput(scene, kName, true);
  // The caption follows the text now in the scene, so the page text must be set before ShowAnim.
  // "str_tutorial_start" gives the yes caption, and any other text gives the ok caption.
  const bool start = scene.GetParam(TutorialWidget::kText, "text") == Value(std::string(kStartPageText));
  scene.SetParam(kLeftCaption, "text", std::string(start ? kYesCaption : kOkCaption));
  World* w = &world();
  overlays::Animate(platform, kCore, Num::alp, 0.0, 1.0, ConstantOr("SHOW_ANIM_TIME", 0.3),
                    kBoxFadeKind, [w, event_id] {
                      // The look may be gone by the time the fade ends, hence the lookup by name
                      // instead of a captured `this`.
                      auto* self = w->FindAs<TutorialLook>(kName);
                      if (!self) return;
                      // Released before the end is reported, so whatever the event starts no
                      // longer meets the show lock.
                      self->ReleaseShowLock();
                      platform::SceneGraph& s = w->platform().scene();
                      // Set once more, so the box ends up visible and taking input even if
                      // something switched it off during the fade.
                      s.SetNum(kName, Num::visible, 1.0);
                      overlays::SetInput(s, kName, true);
                      overlays::ReportEnd(*w, kCore, event_id)();
                    });
}

// Reached both from the end of the fade-in and from HideAnim, in either order. The first call
// clears the flag before it unlocks, and the second returns at once.
void TutorialLook::ReleaseShowLock() {
  if (!lock_held_) return;
  lock_held_ = false;
  world().hubs().common_impl.CustomLock(false, std::string(kShowLock));
}

// A box hidden before its fade-in ended (a forced show) must not keep the
// fade-in's lock.
void TutorialLook::HideAnim(const std::string& event_id) {
  ReleaseShowLock();
  World* w = &world();
  overlays::Animate(world().platform(), kCore, Num::alp, 1.0, 0.0,
                    ConstantOr("SHOW_ANIM_TIME", 0.3), kBoxFadeKind, [w, event_id] {
                      platform::SceneGraph& s = w->platform().scene();
                      // Switched off only now, because an invisible box would show nothing of its
                      // fade. The report comes last, when the box is already off.
                      s.SetNum(kName, Num::visible, 0.0);
                      overlays::SetInput(s, kName, false);
                      overlays::ReportEnd(*w, kCore, event_id)();
                    });
}

// Number 2 gives "spr_int_tutorial_arrow_2". ArrowShow and ArrowHide both build the name here, so
// the number alone identifies an arrow.
std::string TutorialLook::ArrowName(int arrow_id) {
  return std::string(kTemplateArrow) + "_" + std::to_string(arrow_id);
}

// An item's slot hub for "inv_" targets, the target itself, else the box.
std::string TutorialLook::ArrowParent(const Value& arrow) const {
  // A record that is not an object counts as one without a target, and the arrow then hangs on the
  // box.
  const std::string target = arrow.is_object() ? arrow.value("target", "") : "";
  if (target.empty()) return std::string(kName);
  // "inv_key" becomes "hub_int_inventory_key".
  if (target.starts_with("inv_")) return "hub_int_inventory_" + target.substr(4);
  return target;
}

// Builds the arrow in layers: the template's parameters, then the record's own, which win where
// both name the same one.
void TutorialLook::ArrowShow(int arrow_id, const Value& arrow) {
  platform::Platform& platform = world().platform();
  platform::SceneGraph& scene = platform.scene();
  const std::string name = ArrowName(arrow_id);
  const std::string parent = ArrowParent(arrow);
  // Checked before anything is created or changed, so a wrong target costs a log line and leaves
  // the scene as it was.
  if (!scene.Exists(parent)) {
    world().log().Write("int_tutorial: arrow " + name + " has no parent '" + parent + "'");
    return;
  }
  // An arrow still fading out of the last box is taken over, not deleted.
  if (scene.Exists(name))
    platform.tracks().StopAll(name);
  else
    scene.Create(platform::ObjectKind::Spr, name, parent);
  scene.SetParams(name, template_);
  // Needed for an arrow that is taken over, which may still hang on the target of its last use.
  scene.Attach(name, parent);
  Value own = arrow.is_object() ? arrow : Value::object();
  // The target has served to find the parent and is no parameter of the arrow; it is erased from a
  // copy, as the record is const.
  own.erase("target");
  scene.SetParams(name, own);
  scene.SetNum(name, Num::visible, 1.0);
  scene.SetNum(name, Num::active, 1.0);
  // Runs after both parameter layers, since the swing takes its rest position and angle from the
  // scene.
  ArrowAnim(name);
  overlays::Animate(platform, name, Num::alp, 0.0, 1.0, ConstantOr("SHOW_ANIM_TIME", 0.3),
                    kArrowKind);
}

// The arrow moves 20 units along its own axis and back, for as long as it
// exists.
void TutorialLook::ArrowAnim(const std::string& arrow) {
  platform::SceneGraph& scene = world().platform().scene();
  const double x = scene.GetNum(arrow, Num::pos_x);
  const double y = scene.GetNum(arrow, Num::pos_y);
  const double a = scene.GetNum(arrow, Num::ang);
  // The angle is in radians: 0 gives a swing of (0, 20), a quarter turn one of (20, 0).
  const double dx = kBobReach * std::sin(a);
  const double dy = kBobReach * std::cos(a);
  // The last key equals the first, so the repeat joins without a jump. The position found at the
  // call counts as the rest position, so calling this in mid-swing would shift the arrow.
  world().platform().tracks().Play(arrow, platform::TrackTarget::Pos(),
                                   {{0.0, kArrowKind, {x, y}},
                                    {kBobTime / 2, kArrowKind, {x + dx, y + dy}},
                                    {kBobTime, kArrowKind, {x, y}}},
                                   true);
}

void TutorialLook::ArrowHide(int arrow_id) {
  const std::string name = ArrowName(arrow_id);
  platform::Platform& platform = world().platform();
  if (!platform.scene().Exists(name)) return;
  platform::Platform* p = &platform;
  // The arrow keeps its name in the scene until the fade ends. An ArrowShow in that time finds it
  // and stops its tracks, this fade among them.
  overlays::Animate(platform, name, Num::alp, 1.0, 0.0, ConstantOr("SHOW_ANIM_TIME", 0.3), 2,
                    [p, name] { p->scene().Delete(name); });
}

// Lists the names this code refers to as constants; the numbered arrows are created by ArrowShow
// and do not appear here.
ContentDeclaration TutorialLook::DeclaredContent() const {
  ContentDeclaration declared{.objects = DeclaredNames({kName, kLeftCaption, kTemplateArrow}),
                              .texts = DeclaredNames({kYesCaption, kOkCaption})};
  for (const ButtonAnswer& b : kButtons) declared.objects.emplace_back(b.button);
  return declared;
}

}  // namespace game
