#pragma once
// The wiring of a chapter's scene data: each handler names an action that
// the game registers, stands on an input event that action runs on, and its
// args name a place, an item or a use that the chapter's world holds. A gate
// whose action was renamed, moved to another input event or pointed at a
// place that does not exist loads without a fault, and the player finds a
// door that never opens.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/shared/content_check.h"
#include "platform/scene_tree.h"
#include "platform/value.h"

namespace game {

// What an action's args name.
enum class ActionArgs {
  kPlace,     // args[0]: a place, named with the row's prefix ("rm_" + "study")
  kItem,      // args[0]: an object of the scene
  kUsePairs,  // [[module, use], ...]: a use operation of a module of the world
  kAny,       // not checked
};

struct SceneActionRow {
  std::string_view action;
  // The input events the action runs on (an empty name ends the list).
  std::array<std::string_view, 2> events;
  ActionArgs args = ActionArgs::kAny;
  std::string_view prefix = {};
};

// The actions that chapters' scene data wires.
inline constexpr std::array<SceneActionRow, 7> kSceneActions = {{
    {"GotoRm", {"mouse_down", ""}, ActionArgs::kPlace, "rm_"},
    {"GotoZz", {"mouse_down", ""}, ActionArgs::kPlace, "zz_"},
    {"GotoHo", {"mouse_down", ""}, ActionArgs::kPlace, "ho_"},
    {"GotoMg", {"mouse_down", ""}, ActionArgs::kPlace, "mg_"},
    {"ShowDeployInv", {"mouse_down", ""}, ActionArgs::kItem},
    {"UseItem", {"drop", ""}, ActionArgs::kUsePairs},
    {"GateHover", {"mouse_enter", "mouse_leave"}, ActionArgs::kAny},
}};

// What the checked world holds.
struct WiringLookup {
  // Whether an action outside kSceneActions is registered; unset: none is.
  std::function<bool(std::string_view action)> has_action = {};
  std::function<bool(std::string_view object)> has_object = {};
  // Whether a [module, use] pair is answered; unset: pairs are not checked
  // (no module world runs).
  std::function<bool(std::string_view module, std::string_view use)> has_use = {};
};

// Every faulty handler of the tree; `file` labels the faults.
void CheckSceneWiring(const platform::Value& tree, const std::string& file,
                      const WiringLookup& lookup, std::vector<ContentFault>& faults);
// The same over the loader's kept tree: its handlers as checked, in the same
// order, without walking the file's value again.
void CheckSceneWiring(const platform::SceneTree& tree, const std::string& file,
                      const WiringLookup& lookup, std::vector<ContentFault>& faults);

}  // namespace game
