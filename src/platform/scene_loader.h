#pragma once
// Loads scene data: one JSON object tree per room, zoom zone, scene,
// mini-game or widget. An object of the tree:
//
//   {"name": "rm_hall",                  required; unique, not yet in the scene
//    "kind": "obj",                      required: obj spr txt ted grd partsys vid anim timer scc
//    "params": {"pos_x": 0, "visible": false, "res": "rooms/hall.png", "text": "str_hall"},
//    "anim": {"frames": 60, "functions": {"DoAnim": {"from": 0, "to": 59}}},
//    "video": {"duration": 4.5},
//    "mask": "obj_mask",
//    "handlers": {"mouse_down": {"action": "GotoRm", "args": ["study"]}},
//    "user_data": {...},
//    "children": [ ...objects... ]}
//
// Every field but name and kind may be left out; an unknown field is refused.
// Numeric parameters take numbers or true/false, text parameters take texts,
// parameters of other names are kept as given. Parameters read as whole
// numbers take only their range: frame 0..1000000, align 0..2, blend 0..2.
// Animation functions run from frame "from" to frame "to", both below
// "frames". Handler keys are the input event names (mouse_down, mouse_up,
// mouse_enter, mouse_leave, drag_start, drag, drop, enter_key); a handler
// runs the named action from the action registry, looked up when it fires,
// with "args" (default []) and the sender.
//
// A load is all or nothing: the whole tree is checked first, and on any fault
// a trace line names the source and the object and nothing is created.
// A file is read and checked once a process while it stays as it is; every
// later load builds its objects from the kept tree (see scene_tree.h).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/action_registry.h"
#include "platform/invoker.h"
#include "platform/log.h"
#include "platform/scene_graph.h"
#include "platform/scene_tree.h"
#include "platform/value.h"

namespace platform {

class SceneLoader {
 public:
  static constexpr int kMaxDepth = 64;
  static constexpr std::size_t kMaxObjects = 10000;
  // Deeper than any tree the check takes (two levels an object, and up to
  // kMaxDepth more inside a kept value), so only data past it is refused early.
  static constexpr int kMaxTextDepth = 3 * kMaxDepth + 8;
  // Far above any room's data (tens of kilobytes), low enough that reading
  // the largest file allowed stays cheap.
  static constexpr std::uintmax_t kMaxFileBytes = 4u * 1024u * 1024u;

  SceneLoader(SceneGraph& scene, ActionRegistry& actions, Invoker& invoker, Log& log)
      : scene_(scene), actions_(actions), invoker_(invoker), log_(log) {}

  // Creates the tree as the last child of `parent`. A file read before and
  // unchanged since is not parsed again.
  bool LoadFile(const std::filesystem::path& file, std::string_view parent);
  bool LoadValue(const Value& tree, std::string_view parent);

  // The file's kept tree, read and checked when it is new or changed; null
  // (and a trace line) as ReadSceneFile. A tree the check refused is kept
  // too, with its fault.
  std::shared_ptr<const SceneTree> ReadTree(const std::filesystem::path& file);

  // The parsed file; empty (and a trace line) when unreadable, too large,
  // not JSON or nested deeper than kMaxTextDepth.
  std::optional<Value> ReadSceneFile(const std::filesystem::path& file);
  // The file's text; empty (and a trace line) when unreadable or too large.
  std::optional<std::string> ReadSceneText(const std::filesystem::path& file);
  // The parsed text of `file`; empty (and a trace line) when not JSON or
  // nested deeper than kMaxTextDepth.
  std::optional<Value> ParseSceneText(std::string_view text, const std::filesystem::path& file);
  // "assets/levels/level1/rm_hall/mod_hall" -> <assets_root>/levels/level1/rm_hall/scene.json.
  // Only [a-z0-9_/] paths below "assets/" are taken; others answer an empty
  // path and a trace line.
  std::filesystem::path ScenePath(const std::filesystem::path& assets_root,
                                  std::string_view module_path);

 private:
  static constexpr SceneTreeLimits kLimits{kMaxDepth, kMaxObjects};

  bool Load(const std::shared_ptr<const SceneTree>& tree, std::string_view parent,
            std::string_view source);
  // The first object of the tree whose name the scene holds already; each
  // node's name place is kept in `places`, so that the build looks up no
  // name the scene's table has seen.
  const SceneTree::Node* FirstTaken(const SceneTree& tree,
                                    std::vector<SceneGraph::NamePlace>& places) const;
  bool Build(const std::shared_ptr<const SceneTree>& tree, Object& parent,
             const std::vector<SceneGraph::NamePlace>& places);
  void Apply(Object& object, const std::shared_ptr<const SceneTree>& tree,
             const SceneTree::Node& node, OwnerId owner);

  SceneGraph& scene_;
  ActionRegistry& actions_;
  Invoker& invoker_;
  Log& log_;
};

}  // namespace platform
