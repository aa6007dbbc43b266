/*
 * Turns a bare destination name into a room or zone move and clears hints on the way. Hub entries
 * and scene actions lead to GotoPlace and GotoZz, which add the kind prefix and hand over to
 * `common`. Of the two navigation hooks, RoomChangeHook drops the hint effect, while ZoneOpenHook
 * also clears the hint at the zone's close button and then opens the subroom window.
 */
#include "game/levels/common/interaction/navigation_shortcuts.h"

#include <utility>

#include "game/levels/common/common_impl_module.h"
#include "game/shared/hubs.h"
#include "game/shared/operation_args.h"
#include "game/shared/subroom/subroom_module.h"
#include "game/shared/world.h"

namespace game {

using platform::Value;

namespace {

constexpr const char* kCloseButton = "obj_int_frame_subroom_button_";
constexpr const char* kCloseButtonFx = "obj_hint_obj_int_frame_subroom_button_";
constexpr platform::Vec2 kShowPoint{512.0, 364.0};

// Anything but an object counts as no options, so ZoneOpenHook falls back to its defaults.
std::optional<ZoneOpenOptions> OptionsArg(const Value& args, std::size_t i) {
  const Value* v = Arg(args, i);
  if (!v || !v->is_object()) return std::nullopt;
  return ZoneOpenOptionsFromValue(*v);
}

}  // namespace

void NavigationShortcuts::Publish() {
  PublishHub();
  RegisterActions();
}

void NavigationShortcuts::PublishHub() {
  CommonImplInteraction& hub = world_.hubs().common_impl;
  hub.GotoRm = [this](const std::string& n, std::optional<bool> f) { GotoPlace("rm_", n, f); };
  hub.GotoHo = [this](const std::string& n, std::optional<bool> f) { GotoPlace("ho_", n, f); };
  hub.GotoMg = [this](const std::string& n, std::optional<bool> f) { GotoPlace("mg_", n, f); };
  hub.GotoZz = [this](const std::string& n, const std::optional<ZoneOpenOptions>& o) {
    GotoZz(n, o);
  };
}

// The gates' bindings in the scene data name these actions.
void NavigationShortcuts::RegisterActions() {
  platform::ActionRegistry& actions = world_.platform().actions();
  // The actions hold the world rather than this object and go through the hub, so they run
  // whatever the hub entry holds at the time of the call.
  World* w = &world_;
  using GotoEntry = decltype(CommonImplInteraction::GotoRm) CommonImplInteraction::*;
  const std::pair<const char*, GotoEntry> gotos[] = {{"GotoRm", &CommonImplInteraction::GotoRm},
                                                     {"GotoHo", &CommonImplInteraction::GotoHo},
                                                     {"GotoMg", &CommonImplInteraction::GotoMg}};
  for (const auto& [action, entry] : gotos) {
    actions.Register(action, [w, entry](const Value& args, const Value&) {
      // An action without a destination name does nothing; a missing fade flag is passed on as
      // unset and gets its default in GotoPlace.
      if (auto name = TextArg(args, 0)) (w->hubs().common_impl.*entry)(*name, FlagArg(args, 1));
    });
  }
  actions.Register("GotoZz", [w](const Value& args, const Value&) {
    if (auto name = TextArg(args, 0)) w->hubs().common_impl.GotoZz(*name, OptionsArg(args, 1));
  });
}

void NavigationShortcuts::DeleteHintFx() { world_.hubs().common_impl.DeleteHintFx(); }

// With prefix "rm_", name "hall" and no flag this goes to "rm_hall" with a fade; only an explicit
// false turns the fade off.
void NavigationShortcuts::GotoPlace(const std::string& prefix, const std::string& name,
                                    std::optional<bool> fade) {
  DeleteHintFx();
  world_.hubs().common.GotoRoom(prefix + name, {.fade = fade.value_or(true)});
}

void NavigationShortcuts::GotoZz(const std::string& name,
                                 const std::optional<ZoneOpenOptions>& options) {
  DeleteHintFx();
  world_.hubs().common.GotoSubRoom("zz_" + name, options);
}

void NavigationShortcuts::RoomChangeHook() { DeleteHintFx(); }

void NavigationShortcuts::ZoneOpenHook(const std::string& zone,
                                       const std::optional<ZoneOpenOptions>& options) {
  const ZoneOpenOptions o = options.value_or(ZoneOpenOptions{});
  DeleteHintFx();
  // A hint at the close button of this zone must not survive its reopening.
  platform::SceneGraph& scene = world_.platform().scene();
  if (scene.Exists(kCloseButtonFx + zone)) scene.Delete(kCloseButtonFx + zone);
  if (auto* rules = world_.FindAs<CommonImplModule>("common_impl")) {
    Value& marks = rules->state().show_hint;
    // The mark is stored under the button's own name, without the "obj_hint_" that starts the
    // effect's name, so both have to be removed separately.
    if (marks.is_object()) marks.erase(kCloseButton + zone);
  }
  world_.hubs().interface.CheaterUpdateSubroom(zone);
  auto* subroom = world_.FindAs<SubroomModule>(SubroomModule::kName);
  // By now the hints are cleared and the interface has been told of the zone; only the opening
  // itself is left out.
  if (!subroom) {
    calls_.Skipped("subroom.Open");
    return;
  }
  // Options win over defaults: the start falls back to the current pointer position, the show
  // point to kShowPoint, and an empty frame name to "over_frame".
  const platform::Vec2 start = o.zz_position_start.value_or(world_.platform().input().Pointer());
  subroom->Open(zone, {start, o.zz_position_show.value_or(kShowPoint)},
                o.frame.empty() ? "over_frame" : o.frame, o.button_position);
}

}  // namespace game
