/*
 * Turns loosely typed arguments into scene and HUD work: finding the current place, showing widget
 * groups, loading one support module and building small records of rectangle, colour and position.
 * The record getters accept several shapes of argument, try them in a fixed order and report
 * failure through an empty optional, or through the value false in GetColor. Scene objects are
 * looked up afresh on each call; the module pointer is the one thing kept between calls.
 */
#include "game/toolkit/facade_ops.h"

#include <map>

#include <fmt/format.h>

#include "game/shared/hubs.h"
#include "game/toolkit/lock_and_trace.h"
#include "game/toolkit/neighbours.h"
#include "game/shared/world.h"

namespace game::toolkit {

namespace {

using platform::Value;

// Indexed directly by the error number, so n must stay within 1 to 4; the empty slot 0 only makes
// the numbering start at 1.
constexpr const char* kInputRectMessages[] = {"", "zero size args", "above 2 arguments",
                                              "wrong types of arguments", "object not found"};

// Rebuilt on each call, as the HUD's widget ids are its own names.
std::map<std::string, std::vector<std::string>, std::less<>> Presets() {
  const std::vector<std::string> video = {"InterfaceWidget_Inventory", "InterfaceWidget_BtnHint",
                                          "InterfaceWidget_BtnGuide", "InterfaceWidget_BtnMenu",
                                          "InterfaceWidget_BtnMap"};
  // The show and hide names share one list because a preset only picks the widgets; the direction
  // comes from the separate visible argument. "Empty" is a known name with no widgets, so it
  // changes nothing.
  return {{"Empty", {}},
          {"DialogVideoShow", video},
          {"DialogVideoHide", video},
          {"DialogVideoShowNoHint",
           {"InterfaceWidget_Inventory", "InterfaceWidget_BtnMenu", "InterfaceWidget_BtnMap"}},
          {"DialogStoryMG",
           {"InterfaceWidget_BtnSkip", "InterfaceWidget_BtnReset", "InterfaceWidget_BtnGuide",
            "InterfaceWidget_BtnMenu", "InterfaceWidget_BtnMap"}}};
}

// A number shows only when it is exactly 1, so 0 and 2 both hide. Null hides, and any other
// non-null value, such as a string, shows.
bool Visible(const Value& visible) {
  if (visible.is_number()) return visible.get<double>() == 1.0;
  if (visible.is_boolean()) return visible.get<bool>();
  return !visible.is_null();
}

// The rectangle is centred on the origin: 100 by 40 gives x -50, y -20, w 100, h 40.
Value InputRect(double w, double h) {
  return {{"inputrect_init", true},
          {"inputrect_x", -w / 2},
          {"inputrect_y", -h / 2},
          {"inputrect_w", w},
          {"inputrect_h", h}};
}

// Null and false both mean the argument was left out; true, 0 and an empty string count as given.
bool Given(const Value& v) { return !v.is_null() && !(v.is_boolean() && !v.get<bool>()); }

}  // namespace

std::optional<std::string> FacadeOps::GetCurrentPlace() {
  const platform::SceneGraph& scene = world_.platform().scene();
  const std::vector<std::string> zones = neighbours_.OpenZones();
  // Only the last zone is tried. If it has no scene object the search goes on to the room, not to
  // the zones beneath it.
  if (!zones.empty() && scene.Exists(zones.back())) return zones.back();
  const std::string room = neighbours_.CurrentRoom();
  if (!room.empty() && scene.Exists(room)) return room;
  return std::nullopt;
}

// A string is read as a preset name, not as a single widget id, and an unknown name returns before
// any widget is touched. In an array, entries that are not strings are skipped.
void FacadeOps::SetWidgetsVisible(const Value& list, const Value& visible, bool fast) {
  std::vector<std::string> widgets;
  if (list.is_string()) {
    const auto presets = Presets();
    auto it = presets.find(list.get<std::string>());
    if (it == presets.end()) return;
    widgets = it->second;
  } else if (list.is_array()) {
    for (const Value& id : list)
      if (id.is_string()) widgets.push_back(id.get<std::string>());
  }
  const bool show = Visible(visible);
  // The flag is passed on inverted: fast true arrives as false.
  for (const std::string& id : widgets) neighbours_.WidgetSetVisible(id, show, !fast);
}

GameModule* FacadeOps::ClassRequire() {
  if (class_module_ && world_.Find(class_module_->Name()) == class_module_) return class_module_;
  // Existence is tested before loading, so an absent module ends in a trace and a null result that
  // the caller has to handle.
  if (!world_.platform().modules().Exists(kClassModule)) {
    LdTrace(world_, {"Error in ld.Class.Require: module not exist", std::string(kClassModule)});
    return nullptr;
  }
  class_module_ = world_.LoadModule(kClassModule);
  return class_module_;
}

void FacadeOps::InputRectError(int n, const std::vector<Value>& args) {
  std::vector<Value> line = {
      fmt::format("Error {} in Quick.GetInputRect: {}", n, kInputRectMessages[n])};
  // The caller's arguments follow the message, so the log shows what was passed.
  line.insert(line.end(), args.begin(), args.end());
  world_.hubs().ld.LogTrace(line);
}

std::optional<Value> FacadeOps::GetInputRect(const std::vector<Value>& args) {
  if (args.empty()) {
    InputRectError(1, args);
    return std::nullopt;
  }
  // Too many arguments are logged but not refused: (10, 20, 30) reports error 2 and still yields a
  // 10 by 20 rectangle.
  if (args.size() > 2) InputRectError(2, args);
  const Value& first = args[0];
  if (args.size() >= 2 && first.is_number() && args[1].is_number())
    return InputRect(first.get<double>(), args[1].get<double>());
  if (first.is_array() && first.size() >= 2 && first[0].is_number() && first[1].is_number())
    return InputRect(first[0].get<double>(), first[1].get<double>());
  // Reached when neither a pair of numbers nor an array starting with two numbers was given. A
  // lone number matches no shape and ends in error 3.
  if (first.is_string()) {
    const platform::SceneGraph& scene = world_.platform().scene();
    const platform::Object* o = scene.Find(first.get<std::string>());
    if (!o) {
      InputRectError(4, args);
      return std::nullopt;
    }
    const platform::Vec2 size = scene.DrawnSize(*o);
    return InputRect(size.x, size.y);
  }
  InputRectError(3, args);
  return std::nullopt;
}

Value FacadeOps::GetColor(const Value& obj) {
  // An array is taken as the colour itself, with its first three elements copied without a type
  // check and the rest dropped.
  if (obj.is_array() && obj.size() >= 3)
    return {{"color_r", obj[0]}, {"color_g", obj[1]}, {"color_b", obj[2]}};
  if (!obj.is_string()) return false;
  const platform::Object* o = world_.platform().scene().Find(obj.get<std::string>());
  if (!o) {
    LdTrace(world_, {"Error in ld.Quick.GetColor", obj, "obj not exist"});
    return false;
  }
  return {{"color_r", o->Get(platform::Num::color_r)},
          {"color_g", o->Get(platform::Num::color_g)},
          {"color_b", o->Get(platform::Num::color_b)}};
}

std::optional<Value> FacadeOps::GetPos(const std::string& obj, const Value& obj_by_obj,
                                       const Value& ang_by_obj) {
  const platform::SceneGraph& scene = world_.platform().scene();
  const platform::Object* o = scene.Find(obj);
  if (!o) {
    LdTrace(world_, {"Error in ld.Quick.GetPos", obj, "obj not exist"});
    return std::nullopt;
  }
  // Without a reference object the object's own stored position is returned, and ang_by_obj is not
  // looked at.
  if (!Given(obj_by_obj))
    return Value{{"pos_x", o->Get(platform::Num::pos_x)}, {"pos_y", o->Get(platform::Num::pos_y)}};
  // A given value that is not a string, such as true, becomes an empty frame name.
  const auto frame = [](const Value& by) {
    return by.is_string() ? by.get<std::string>() : std::string();
  };
  const auto at = scene.PlacementIn(obj, frame(obj_by_obj));
  if (!at) return std::nullopt;
  Value pos = {{"pos_x", at->x}, {"pos_y", at->y}};
  if (Given(ang_by_obj)) {
    // The angle has its own frame, so it can be relative to a different object than the position.
    // If that placement fails the angle is 0 and the position is still returned.
    const auto turned = scene.PlacementIn(obj, frame(ang_by_obj));
    pos["ang"] = turned ? turned->ang : 0.0;
  }
  return pos;
}

}  // namespace game::toolkit
