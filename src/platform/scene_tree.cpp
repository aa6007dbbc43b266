#include "platform/scene_tree.h"

#include <utility>

namespace platform {

namespace {

std::uint32_t SizeOf(std::size_t n) { return static_cast<std::uint32_t>(n); }

}  // namespace

std::shared_ptr<const SceneTree> SceneTree::Make(Value source, const SceneTreeLimits& limits) {
  auto tree = std::make_shared<SceneTree>();
  tree->fault_ = CheckSceneTree(source, limits, nullptr);
  if (!tree->fault_) tree->Flatten(source, kNoParent);
  tree->source_ = std::move(source);
  return tree;
}

// Only called on a checked tree: every field has the shape the check took.
void SceneTree::Flatten(const Value& node, std::uint32_t parent) {
  const std::uint32_t index = SizeOf(nodes_.size());
  nodes_.emplace_back();
  Node& out = nodes_.back();
  out.name = node["name"].get<std::string>();
  out.kind = *KindFromName(node["kind"].get_ref<const std::string&>());
  out.parent = parent;
  if (auto p = node.find("params"); p != node.end()) FlattenParams(*p, out);
  if (auto a = node.find("anim"); a != node.end()) {
    out.has_anim = true;
    out.anim_frames = static_cast<int>(*SceneInt((*a)["frames"]));
    out.anim_functions = a->value("functions", Value::object());
  }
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
  out.nums.begin = SizeOf(nums_.size());
  out.strs.begin = SizeOf(strs_.size());
  out.others.begin = SizeOf(others_.size());
  for (auto it = params.begin(); it != params.end(); ++it) {
    if (const std::optional<Num> num = NumFromName(it.key())) {
      nums_.push_back({*num, ToNumber(it.value())});
    } else if (const std::optional<Str> str = StrFromName(it.key())) {
      strs_.push_back({*str, it.value().get<std::string>()});
    } else {
      others_.push_back({it.key(), it.value()});
    }
  }
  out.nums.end = SizeOf(nums_.size());
  out.strs.end = SizeOf(strs_.size());
  out.others.end = SizeOf(others_.size());
}

void SceneTree::FlattenHandlers(const Value& handlers, Node& out) {
  out.handlers.begin = SizeOf(handlers_.size());
  for (auto it = handlers.begin(); it != handlers.end(); ++it)
    handlers_.push_back({*InputEventFromName(it.key()), it.value()["action"].get<std::string>(),
                         it.value().value("args", Value::array())});
  out.handlers.end = SizeOf(handlers_.size());
}

}  // namespace platform
