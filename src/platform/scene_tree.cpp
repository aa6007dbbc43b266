/*
 * Turns a checked scene value into flat lists that can be shared. Make runs the check and, if it
 * passes, Flatten walks the value depth first, giving each node index ranges into common lists of
 * parameters and handlers. A range stays contiguous because a node's own entries are all appended
 * before its children are visited. The source value is kept as well; Source parses it from the
 * text under a lock if it has not been made yet.
 */
#include "platform/scene_tree.h"

#include <utility>

#include "platform/bounded_json.h"

namespace platform {

namespace {

std::uint32_t SizeOf(std::size_t n) { return static_cast<std::uint32_t>(n); }

}  // namespace

std::shared_ptr<const SceneTree> SceneTree::Make(Value source, const SceneTreeLimits& limits) {
  auto tree = std::make_shared<SceneTree>();
  // No scene is passed, so names are compared only within the data. The check must come before
  // Flatten, which dereferences lookups without testing them.
  tree->fault_ = CheckSceneTree(source, limits, nullptr);
  if (!tree->fault_) tree->Flatten(source, kNoParent);
  tree->source_ = std::move(source);
  tree->source_made_ = true;
  return tree;
}

const Value& SceneTree::Source() const {
  // Worlds share the tree, so two first asks may meet here. The reference returned stays valid
  // after the lock is released, because source_ is not assigned again once source_made_ is set.
  const std::lock_guard lock(source_mutex_);
  if (!source_made_) {
    // The reader took the text, so it parses within the same bound.
    BoundedJson parsed = ParseBoundedJson(text_, text_depth_);
    if (parsed.value) source_ = std::move(*parsed.value);
    // Set even if parsing gave no value, so a failed parse is not repeated.
    source_made_ = true;
  }
  return source_;
}

// Only called on a checked tree: every field has the shape the check took.
void SceneTree::Flatten(const Value& node, std::uint32_t parent) {
  // The node's own place, passed down as the parent of its children. A root with children A and B,
  // where A has a child C, is stored as root 0, A 1, C 2, B 3, with parent 0 for B.
  const std::uint32_t index = SizeOf(nodes_.size());
  nodes_.emplace_back();
  Node& out = nodes_.back();
  out.name = node["name"].get<std::string>();
  out.kind = *KindFromName(node["kind"].get_ref<const std::string&>());
  out.parent = parent;
  if (auto p = node.find("params"); p != node.end()) FlattenParams(*p, out);
  if (auto a = node.find("anim"); a != node.end()) FlattenAnim(*a, out);
  if (auto v = node.find("video"); v != node.end())
    out.video_duration = (*v)["duration"].get<double>();
  if (auto m = node.find("mask"); m != node.end()) out.mask = m->get<std::string>();
  if (auto u = node.find("user_data"); u != node.end()) out.user_data = *u;
  if (auto h = node.find("handlers"); h != node.end()) FlattenHandlers(*h, out);
  // `out` may move as children are added.
  if (auto children = node.find("children"); children != node.end())
    for (const Value& child : *children) Flatten(child, index);
}

void SceneTree::FlattenParams(const Value& params, Node& out) {
  // With 5 numbers already listed and 2 in this node, nums becomes 5 to 7. A node without params
  // keeps 0 to 0, an empty range.
  out.nums.begin = SizeOf(nums_.size());
  out.strs.begin = SizeOf(strs_.size());
  out.others.begin = SizeOf(others_.size());
  for (auto it = params.begin(); it != params.end(); ++it) AddParam(it.key(), it.value());
  out.nums.end = SizeOf(nums_.size());
  out.strs.end = SizeOf(strs_.size());
  out.others.end = SizeOf(others_.size());
}

// Takes its own copy of the value, so that a text or an unknown parameter can be moved into its
// list.
void SceneTree::AddParam(std::string_view key, Value value) {
  if (const std::optional<Num> num = NumFromName(key)) {
    nums_.push_back({*num, ToNumber(value)});
  } else if (const std::optional<Str> str = StrFromName(key)) {
    strs_.push_back({*str, std::move(value.get_ref<std::string&>())});
  } else {
    others_.push_back({std::string(key), std::move(value)});
  }
}

void SceneTree::FlattenAnim(const Value& anim, Node& out) {
  out.has_anim = true;
  // The check has held frames to 0 through kMaxAnimFrames, so the optional is set and the cast to
  // int loses nothing.
  out.anim_frames = static_cast<int>(*SceneInt(anim["frames"]));
  out.anim_functions = anim.value("functions", Value::object());
}

void SceneTree::FlattenHandlers(const Value& handlers, Node& out) {
  out.handlers.begin = SizeOf(handlers_.size());
  for (auto it = handlers.begin(); it != handlers.end(); ++it)
    handlers_.push_back({*InputEventFromName(it.key()), it.value()["action"].get<std::string>(),
                         it.value().value("args", Value::array())});
  out.handlers.end = SizeOf(handlers_.size());
}

}  // namespace platform
