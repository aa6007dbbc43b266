/*
 * Implements the HUD facade on top of the world's modules and the scene. The registry turns a
 * widget type into a module name, and that name is also the name of the widget's root object,
 * which is why one lookup serves both. A widget enters through WidgetAdd, is switched by type
 * through RootOf and leaves through WidgetRemove; its look is loaded separately by
 * LoadImplementation. Lookups that fail are logged or skipped, not raised as errors.
 */
#include "game/shared/interface/interface_module.h"

#include <cmath>

#include <fmt/format.h>

#include "game/shared/common/cheat_build.h"
#include "game/shared/common/cursor_registry.h"
#include "game/shared/common/object_names.h"
#include "game/shared/interface/hud_switches.h"
#include "game/shared/interface/iphone_x.h"
#include "game/shared/interface/widget_ids.h"
#include "game/shared/module_paths.h"
#include "game/shared/world.h"
#include "platform/notices.h"

#ifdef HOG_CHEATS
#include "game/shared/cheater/cheater_module.h"
#include "game/shared/hubs.h"
#endif

namespace game {

using platform::Num;

namespace {

constexpr std::string_view kPauseRoot = "int_pause";

// Widgets that HideInt closes as if the player had clicked to skip them.
bool SkipsOnBack(std::string_view name) {
  return name == "int_dialog_video" || name == "int_dialog_character";
}

// Widgets that HideInt closes through Hide. A name in neither list stays open on back, apart from
// int_dialog_ho, which HideInt handles itself.
bool HidesOnBack(std::string_view name) {
  return name == "int_window" || name == "int_deploy_inv" || name == "int_dialog" ||
         name == "int_map" || name == "int_strategy_guide" || name == "int_dialog_hint";
}

}  // namespace

void InterfaceModule::Loaded() {
  Interface& hub = world().hubs().interface;
  hub.originhub = std::string(platform::roots::kHudLayer);
  hub.hud_object = std::string(platform::roots::kInterface);
  hub.MOUSE_OVER_ANIM_TIME = 0.3;
  Publish();
}

// Starts with a new modal list, so windows listed before this call are forgotten. The top object
// is created only when absent, but its z is written each time.
void InterfaceModule::Init() {
  registry_.Fill();
  modal_list_ = ModalList();
  platform::SceneGraph& scene = world().platform().scene();
  if (!scene.Exists(InterfaceWidget_Top_Name))
    scene.Create(platform::ObjectKind::Obj, InterfaceWidget_Top_Name, platform::roots::kInterface);
  scene.SetNum(InterfaceWidget_Top_Name, Num::pos_z, kTopZ);
  // The extension is optional: dynamic_cast of a null pointer gives null, so a failed load simply
  // skips its Init.
  if (auto* extension = dynamic_cast<ServiceModule*>(world().LoadModule(paths::kInterfaceImpl)))
    extension->Init();
}

void InterfaceModule::LoadImplementation(const std::string& name,
                                         const std::optional<std::string>& module) {
  const std::string core = "int_" + name;
  const std::string look_name = core + "_impl";
  // Another module may stand in, under the same name.
  const bool loaded =
      world().LoadModule(std::string(kLookPathPrefix) + module.value_or(look_name)) != nullptr;
  auto* look = loaded ? world().FindAs<HudLook>(look_name) : nullptr;
  if (!look) {
    world().log().Write(fmt::format("interface.LoadImplementation: no look '{}'", look_name));
    return;
  }
  look->Init();
  platform::SceneGraph& scene = world().platform().scene();
  // Checked after the look's Init, and attached only when both objects are in the scene.
  if (scene.Exists(look_name) && scene.Exists(core)) scene.Attach(look_name, core);
  // Places the new look at once; without this it would keep its unshifted position until the next
  // wide-screen update.
  WideScreenUpdate(name);
}

// Shifts a look towards the screen edge it belongs to, then lets the look adjust its own parts.
void InterfaceModule::WideScreenUpdate(const std::string& name) {
  const std::string look_name = "int_" + name + "_impl";
  auto* look = world().FindAs<HudLook>(look_name);
  if (!look) {
    world().log().Write(fmt::format("interface.WideScreenUpdate: no look '{}'", look_name));
    return;
  }
  // Direction 0 means the look does not move. On a screen 340 units wider than the field the
  // offset is 170, so a Position of 400 becomes 570 for direction 1 and 230 for direction -1. The
  // result is built from Position and not from the current pos_x, so repeated calls do not add up.
  if (const int direction = look->Direction(); direction != 0) {
    const double offset =
        0.5 * (world().platform().device().AppSize().w - platform::DeviceInfo::kFieldWidth);
    world().platform().scene().SetNum(look_name, Num::pos_x, look->Position() + direction * offset);
  }
  look->WideScreenUpdate();
}

// The module name goes into the registry, while the path is what gets loaded. An absent z becomes
// 0 here, so neither the running count nor kWindowZ applies to a widget added this way.
void InterfaceModule::CustomWidgetAdd(std::string_view type, const std::string& path,
                                      const std::string& module, std::optional<int> z) {
  registry_.Set(type, module);
  // Has to come before WidgetAdd, which finds the module name through the registry.
  WidgetAdd(type, {.z = z.value_or(0), .module = path});
}

void InterfaceModule::WidgetAdd(std::string_view type, const WidgetAddOptions& options) {
  std::optional<int> z = options.z;
  // Counted at every call, so the z orders of later widgets do not depend on
  // whether this one could be added.
  const int count = registry_.CountAdd();
  const std::optional<std::string> module = registry_.Module(type);
  if (!module) {
    world().log().Write(fmt::format("interface.WidgetAdd: '{}' has no widget module", type));
    return;
  }
  // Looked up before the load, since afterwards the same name may lead to the new widget.
  auto* earlier = world().FindAs<HudWidget>(*module);
  auto* widget = dynamic_cast<HudWidget*>(
      world().LoadModule(options.module.value_or(std::string(kCorePathPrefix) + *module)));
  if (!widget) {
    world().log().Write(fmt::format("interface.WidgetAdd: no widget '{}'", *module));
    return;
  }
  // A widget added again replaces the earlier one, whose subscriptions
  // would otherwise run beside the new ones.
  if (earlier && earlier != widget) earlier->Destroy();
  // Tested on the optional, so an explicit z, even 0, is kept for the window. Other types without
  // a z take the running count.
  if (type == InterfaceWidget_Window && !z) z = kWindowZ;
  widget->Init(z.value_or(count));
  // The module name is passed because it names the widget's root object.
  if (IsIphoneX(world().platform())) AdaptForIphoneX(world().platform().scene(), *module);
}

// Leaves the registry entry in place, so the same type can be added again later. The widget gets
// its Destroy while its root object is still in the scene.
void InterfaceModule::WidgetRemove(std::string_view type) {
  const std::optional<std::string> module = registry_.Module(type);
  if (!module) return;
  if (auto* widget = world().FindAs<HudWidget>(*module)) widget->Destroy();
  platform::SceneGraph& scene = world().platform().scene();
  if (scene.Exists(*module)) scene.Delete(*module);
}

// An unknown type is logged here once for the callers, which then just return. The result does not
// mean that the widget is loaded or its object present.
std::optional<std::string> InterfaceModule::RootOf(std::string_view type) const {
  std::optional<std::string> root = registry_.Module(type);
  if (!root)
    world().log().Write(fmt::format("interface: '{}' is no widget type of this world", type));
  return root;
}

void InterfaceModule::WidgetSetInput(std::string_view type, bool on) {
  const std::optional<std::string> root = RootOf(type);
  platform::SceneGraph& scene = world().platform().scene();
  if (root && scene.Exists(*root)) scene.SetNum(*root, Num::input, on ? 1.0 : 0.0);
}

void InterfaceModule::WidgetSetVisible(std::string_view type, bool visible,
                                       const WidgetFadeOptions& options) {
  const std::optional<std::string> root = RootOf(type);
  if (!root) return;
  SetObjectVisible(world().platform(), *root, visible, options.fade.value_or(false),
                   options.fade_seconds.value_or(kDefaultFadeTime));
}

// Returns nullopt both for an unknown type, which is logged, and for a root that is not in the
// scene, which is not.
std::optional<platform::Value> InterfaceModule::WidgetGetParams(std::string_view type) const {
  const std::optional<std::string> root = RootOf(type);
  const platform::SceneGraph& scene = world().platform().scene();
  if (!root || !scene.Exists(*root)) return std::nullopt;
  return scene.GetParams(*root);
}

void InterfaceModule::InterfaceSetInput(bool on) {
  SetHudInput(world().platform(), on, platform::roots::kInterface, platform::roots::kHudLayer,
              kPauseRoot);
}

void InterfaceModule::InterfaceSetVisible(bool visible, bool fade) {
  SetObjectVisible(world().platform(), platform::roots::kInterface, visible, fade,
                   kDefaultFadeTime);
}

// Tries to close the topmost modal and returns its name whether or not that worked; nullopt means
// only that the list was empty. The way of closing depends on the name, and the widget's own
// answer decides whether it counts as handled.
std::optional<std::string> InterfaceModule::HideInt() {
  const std::optional<std::string> top = modal_list_.Top();
  if (!top) return std::nullopt;
  auto* widget = world().FindAs<HudWidget>(*top);
  bool handled = false;
  if (widget && SkipsOnBack(*top))
    handled = widget->SkipClick();
  else if (widget && HidesOnBack(*top))
    handled = widget->Hide();
  // The completion dialog leads on only through its click.
  else if (widget && *top == "int_dialog_ho")
    handled = widget->MouseDown();
  // Also reached when the name on the list has no loaded widget.
  if (!handled)
    world().log().Write(fmt::format("interface.HideInt: '{}' cannot be closed here", *top));
  return top;
}

// Modes other than 0 and 1 have no description, so callers must expect nullopt.
std::optional<std::string> InterfaceModule::GetGameModeDesc() const {
  switch (world().record().gamemode) {
    case 0:
      return "casual";
    case 1:
      return "adv";
    default:
      return std::nullopt;
  }
}

void InterfaceModule::SetCursor(std::string_view constant) {
  if (const std::optional<int> id = CursorConstant(world().hubs().cmn, constant))
    world().platform().cursors().Set(*id);
  else
    world().log().Write(fmt::format("interface: cursor {} is not loaded", constant));
}

void InterfaceModule::HoverAnim(const std::string& sender, const std::optional<std::string>& focus,
                                bool enter) {
  // The cursor changes before the focus sprite is resolved, so a button without a focus sprite
  // still gets the hand.
  SetCursor(enter ? "CURSOR_HAND" : "CURSOR_DEFAULT");
  std::string focus_name;
  if (focus) {
    focus_name = *focus;
  } else if (const std::optional<std::string> rest = GetObjectName(sender)) {
    // When GetObjectName yields "menu" for the sender, the sprite is spr_menu_focus. An explicit
    // focus skips this rule.
    focus_name = "spr_" + *rest + "_focus";
  } else {
    world().log().Write(fmt::format("interface: hover of '{}' names no focus sprite", sender));
    return;
  }
  // The duration is read from the facade at each hover, so a changed value takes effect from the
  // next one.
  HoverFade(world().platform(), focus_name, enter, world().hubs().interface.MOUSE_OVER_ANIM_TIME);
}

void InterfaceModule::ButtonMouseEnterAnim(const std::string& sender,
                                           const std::optional<std::string>& focus) {
  HoverAnim(sender, focus, true);
}

void InterfaceModule::ButtonMouseLeaveAnim(const std::string& sender,
                                           const std::optional<std::string>& focus) {
  HoverAnim(sender, focus, false);
}

bool InterfaceModule::IsMobile() const {
  const std::string& name = world().platform().device().PlatformName();
  return name == "ios" || name == "android";
}

void InterfaceModule::EnableHoZoom(const std::string& object, bool flag, bool only_object) {
  platform::Platform& platform = world().platform();
  // Sent on every platform, before the mobile check: general zoom is switched off so that only the
  // object reacts.
  if (only_object)
    platform.bus().Send(platform::notices::kZoom, platform::Value{{"enabled", false}});
  if (!IsMobile() || !platform.scene().Exists(object)) return;
  // Drag and pinch go together, since an enlarged object has to be movable to reach its edges.
  platform.scene().SetNum(object, Num::drag, flag ? 1.0 : 0.0);
  platform.scene().SetParam(object, "pinchzoom", flag ? 1 : 0);
}

void InterfaceModule::EnableZoom(bool flag) {
  platform::Platform& platform = world().platform();
  // Phones are left out: the notice goes out on desktop and iPad only.
  if (IsMobile() && !platform.device().IsIPad()) return;
  platform.bus().Send(platform::notices::kZoom, platform::Value{{"enabled", flag}});
}

// Straight distance between two placements: (100, 100) and (400, 500) give 500. A missing object
// gives 0, the same as two objects in one place, and only the log tells them apart.
double InterfaceModule::GetGlobalVector(const std::string& first, const std::string& second) const {
  const platform::SceneGraph& scene = world().platform().scene();
  const auto a = scene.PlacementIn(first);
  const auto b = scene.PlacementIn(second);
  if (!a || !b) {
    world().log().Write(
        fmt::format("interface.GetGlobalVector: '{}' or '{}' is not present", first, second));
    return 0.0;
  }
  return std::hypot(std::abs(a->x - b->x), std::abs(a->y - b->y));
}

// The composite-item window reports its content once it is built; until then
// no window is ever on screen.
std::string InterfaceModule::GetCurrentInv() const { return std::string(); }

#ifdef HOG_CHEATS
namespace {
// Null in a build without cheats or when the console is not loaded, so the hooks below turn into
// no-ops.
CheaterModule* Console(World& world) {
  return IsCheatBuild(world.platform()) ? world.FindAs<CheaterModule>(CheaterModule::kName)
                                        : nullptr;
}
}  // namespace

void InterfaceModule::CheaterStep(const std::optional<std::string>& /*room*/) {
  if (auto* console = Console(world())) console->Step();
}
void InterfaceModule::CheaterLock(bool state) {
  if (auto* console = Console(world())) console->SetLock(state);
}
void InterfaceModule::CheaterUpdateRoom(const std::string& room) {
  if (auto* console = Console(world())) console->UpdateRoom(room);
}
void InterfaceModule::CheaterUpdateSubroom(const std::string& zone) {
  if (auto* console = Console(world())) console->StartUpdateSubroom(zone);
}
#else
// Empty bodies keep the same signatures, so callers need no HOG_CHEATS condition of their own.
void InterfaceModule::CheaterStep(const std::optional<std::string>&) {}
void InterfaceModule::CheaterLock(bool) {}
void InterfaceModule::CheaterUpdateRoom(const std::string&) {}
void InterfaceModule::CheaterUpdateSubroom(const std::string&) {}
#endif

}  // namespace game
