/*
 * Opens and closes modal windows that belong to other modules, keeping the open ones in stack_
 * with the top window last. Show makes sure the owning module is loaded, then Open moves the
 * window's object under the layer, pushes its name and starts the zoom. Hide takes the name off
 * the stack at once, while the object stays attached until its zoom out has ended. Animations
 * report back through EventAnimEnd by event id, and that is where input is switched on and objects
 * are detached. The stack therefore runs ahead of the screen by up to one animation.
 */
#include "game/shared/interface/widgets/int_window/window_widget.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/shared/hubs.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::TrackTarget;
using platform::Value;
using platform::Vec2;

namespace {

constexpr int kLinear = 0;
constexpr int kFadeInKind = 2;
constexpr int kFadeOutKind = 1;
// These ids travel through the animation's end report and come back to EventAnimEnd, which must
// compare against the same text.
constexpr std::string_view kShowBack = "show_blackback";
constexpr std::string_view kHideBack = "hide_blackback";

// [x, y] or {x, y}; the field centre otherwise.
Vec2 PointOf(const Value& v) {
  if (v.is_array() && v.size() >= 2 && v[0].is_number() && v[1].is_number())
    return {v[0].get<double>(), v[1].get<double>()};
  if (v.is_object() && v.contains("x") && v.contains("y") && v["x"].is_number() &&
      v["y"].is_number())
    return {v["x"].get<double>(), v["y"].get<double>()};
  return {512.0, 384.0};
}

}  // namespace

// The mode may come as the first item of a list or as a bare value. Anything but a string counts
// as no mode, and the step's result is dropped here.
WindowWidget::WindowWidget() : HudWidget(std::string(kName)) {
  DefineOperation("GetIntShown", [this](const Value& args) {
    const Value& mode = args.is_array() && !args.empty() ? args[0] : args;
    GetIntShown(mode.is_string() ? std::optional<std::string>(mode.get<std::string>())
                                 : std::nullopt);
  });
}

// Can run again: the layer and the layout are created when absent and reused otherwise, while the
// list of open windows starts empty each time.
void WindowWidget::Init(int pos_z) {
  platform::SceneGraph& scene = world().platform().scene();
  const std::string& hub = world().hubs().interface.originhub;
  if (!scene.Exists(kLayer)) scene.Create(platform::ObjectKind::Obj, kLayer, hub);
  scene.Attach(kLayer, hub);
  scene.SetNum(kLayer, Num::pos_z, pos_z);
  if (!scene.Exists(kBack)) LoadWidgetLayout(world(), kPath, platform::roots::kStorage);
  stack_.clear();
  start_points_.clear();
}

// Only a module of the registry, entered under the very name the caller
// gives, may be loaded: a path naming another module would replace it.
bool WindowWidget::LoadOwner(const WindowShowParams& params) {
  if (world().Has(params.window_module_name)) return true;
  platform::Platform& platform = world().platform();
  // A throwaway instance, made just to read the module's name before anything is loaded into the
  // world. An unknown path leaves it null, the cast below then gives null too, and the request is
  // refused.
  const std::unique_ptr<platform::Module> probe =
      platform.modules().Exists(params.window_module_path)
          ? platform.modules().Create(params.window_module_path)
          : nullptr;
  const auto* named = dynamic_cast<const GameModule*>(probe.get());
  if (!named || named->Name() != params.window_module_name) {
    world().log().Write(fmt::format("int_window: '{}' is no registered module named '{}'",
                                    params.window_module_path, params.window_module_name));
    return false;
  }
  GameModule* owner = world().LoadModule(params.window_module_path);
  // The service test comes first, so a module that is both kinds gets its service Init and not the
  // other.
  if (auto* service = dynamic_cast<ServiceModule*>(owner))
    service->Init();
  else if (auto* look = dynamic_cast<HudLook*>(owner))
    look->Init();
  return owner != nullptr;
}

void WindowWidget::Show(const WindowShowParams& params) {
  world().hubs().interface.AddIntToList(std::string(kName));
  const bool owned = LoadOwner(params);
  // A window stands in the stack at most once; showing an open one again does not restart it.
  const bool stacked = std::ranges::find(stack_, params.window_name) != stack_.end();
  if (owned && !stacked) {
    if (world().platform().scene().Exists(params.window_name))
      Open(params);
    else
      world().log().Write(fmt::format("int_window: no window '{}'", params.window_name));
  }
  // Runs in every case, also when the owner was refused or the window was already open, so it is
  // no sign that a window opened.
  if (params.func) params.func();
}

// Expects an object that exists and is not in the stack yet; Show checks both. The window takes no
// input until the "show_" report arrives at the end of the zoom.
void WindowWidget::Open(const WindowShowParams& params) {
  platform::SceneGraph& scene = world().platform().scene();
  const std::string& name = params.window_name;
  overlays::SetInput(scene, name, false);
  scene.Attach(name, kLayer);
  stack_.push_back(name);
  // The back is faded in for the first window alone. A later one greys the window beneath it from
  // 1.0 to 0.5 and takes its input away.
  if (stack_.size() == 1) {
    ShowBack();
  } else {
    const std::string& below = stack_[stack_.size() - 2];
    overlays::SetInput(scene, below, false);
    Tint(below, 1.0, kShade, "shade_" + below);
  }
  const Vec2 from = PointOf(params.window_pos_beg);
  // Remembered so that Hide can zoom the window back to the point it came from. Opening it again
  // overwrites the entry.
  start_points_[name] = from;
  PlaySound("audio/aud_dialogwindow_open");
  Zoom(name, from, PointOf(params.window_pos_end), true);
}

bool WindowWidget::Hide() {
  Hide(std::nullopt);
  return true;
}

void WindowWidget::Hide(const std::optional<std::string>& window_name) {
  world().hubs().interface.RemoveIntFromList();
  if (stack_.empty()) return;
  // value_or evaluates its argument even when a name was given, so the check for an empty stack
  // has to come first. The name is a copy because the erase below destroys the element.
  const std::string name = window_name.value_or(stack_.back());
  const auto it = std::ranges::find(stack_, name);
  if (it == stack_.end()) {
    world().log().Write(fmt::format("int_window: '{}' is not open; nothing closed", name));
    return;
  }
  // Has to be worked out before the erase, which invalidates the iterator. With A below B, hiding
  // B brightens A again, while hiding A leaves B as it is.
  const bool was_top = std::next(it) == stack_.end();
  platform::SceneGraph& scene = world().platform().scene();
  // Read from the scene, so a window closed during its zoom in leaves from where it stands at that
  // moment.
  const Vec2 from{scene.GetNum(name, Num::pos_x), scene.GetNum(name, Num::pos_y)};
  overlays::SetInput(scene, name, false);
  stack_.erase(it);
  if (stack_.empty()) {
    HideBack();
  } else if (was_top) {
    Tint(stack_.back(), kShade, 1.0, "bright_" + stack_.back());
  }
  PlaySound("audio/aud_dialogwindow_close");
  const auto start = start_points_.find(name);
  Zoom(name, from, start != start_points_.end() ? start->second : Vec2{512.0, 384.0}, false);
}

void WindowWidget::ShowBack() {
  platform::Platform& platform = world().platform();
  if (!platform.scene().Exists(kBack)) return;
  overlays::SetSwitches(platform.scene(), kBack, true);
  platform.scene().Attach(kBack, kLayer);
  overlays::Animate(platform, kBack, Num::alp, 0.0, kBackAlpha, kAnimTime, kLinear,
                    overlays::ReportEnd(world(), kName, std::string(kShowBack)));
}

// The back stays switched on while it fades; its switches go off when the "hide_blackback" report
// arrives.
void WindowWidget::HideBack() {
  platform::Platform& platform = world().platform();
  if (!platform.scene().Exists(kBack)) return;
  overlays::Animate(platform, kBack, Num::alp, kBackAlpha, 0.0, kAnimTime, kLinear,
                    overlays::ReportEnd(world(), kName, std::string(kHideBack)));
}

void WindowWidget::Tint(const std::string& window, double from, double to,
                        const std::string& event_id) {
  world().platform().tracks().Play(window, TrackTarget::Colour(),
                                   {{0.0, kLinear, {from, from, from}},
                                    {kAnimTime, kLinear, {to, to, to}}},
                                   false, overlays::ReportEnd(world(), kName, event_id));
}

// Three tracks of equal length run together, and the position track alone carries the end report,
// so EventAnimEnd hears of a zoom once.
void WindowWidget::Zoom(const std::string& window, Vec2 from, Vec2 to, bool in) {
  platform::TrackPlayer& tracks = world().platform().tracks();
  const double s0 = in ? 0.0 : 1.0;
  tracks.Play(window, TrackTarget::Pos(),
              {{0.0, kLinear, {from.x, from.y}}, {kAnimTime, kLinear, {to.x, to.y}}}, false,
              overlays::ReportEnd(world(), kName, (in ? "show_" : "hide_") + window));
  tracks.Play(window, TrackTarget::ScalePair(),
              {{0.0, kLinear, {s0, s0}}, {kAnimTime, kLinear, {1.0 - s0, 1.0 - s0}}}, false);
  const int kind = in ? kFadeInKind : kFadeOutKind;
  const double half = kAnimTime / 2;
  // The middle key is 0 in both directions. Going in, the keys are 0, 0, 1, so the window appears
  // in the second 0.15 s; going out they are 1, 0, 0, so it has faded by 0.15 s while still
  // shrinking.
  tracks.Play(window, TrackTarget::Of(Num::alp),
              {{0.0, kind, {s0}}, {half, kind, {0.0}}, {kAnimTime, kind, {1.0 - s0}}}, false);
}

void WindowWidget::PlaySound(std::string_view path) {
  world().hubs().common_impl.PlayAudio("sfx", std::string(path), {});
}

void WindowWidget::EventAnimEnd(const std::string& event_id) {
  platform::SceneGraph& scene = world().platform().scene();
  // Both back ids also begin with "show_" or "hide_", so they are tested before the prefixes.
  // Otherwise "hide_blackback" would be taken for a window called "blackback" and the back would
  // stay on.
  if (event_id == kShowBack) return;
  if (event_id == kHideBack) {
    overlays::SetSwitches(scene, kBack, false);
    scene.Detach(kBack);
    return;
  }
  for (std::string_view prefix : {"shade_", "bright_", "show_", "hide_"}) {
    if (!event_id.starts_with(prefix)) continue;
    // Just the prefix is cut, so underscores in the window's own name survive: "show_a_b" gives
    // "a_b". A "shade_" report matches but needs no action.
    const std::string window = event_id.substr(prefix.size());
    // A window greyed meanwhile by a newer one stays without input.
    if (prefix == "bright_" || prefix == "show_") {
      if (!stack_.empty() && stack_.back() == window) overlays::SetInput(scene, window, true);
    } else if (prefix == "hide_") {
      scene.Detach(window);
    }
    return;
  }
}

}  // namespace game
