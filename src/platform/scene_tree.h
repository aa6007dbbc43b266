#pragma once
// One scene data tree as checked once and kept for every world that loads it
// again: its objects flat in creation order (parents before children), each
// with its parameters in typed fields. It never changes once made, so worlds
// share it and edit only the objects they build from it.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene_object.h"
#include "platform/scene_tree_check.h"
#include "platform/value.h"

namespace platform {

class SceneTree {
 public:
  static constexpr std::uint32_t kNoParent = UINT32_MAX;

  struct NumParam {
    Num num;
    double value;
  };
  struct StrParam {
    Str str;
    std::string value;
  };
  // A parameter this version does not know by name, kept as given.
  struct OtherParam {
    std::string key;
    Value value;
  };
  struct HandlerSpec {
    InputEvent event;
    std::string action;
    Value args;
  };
  // Half-open ranges into the tree's lists of parameters and handlers.
  struct Span {
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
  };
  struct Node {
    std::string name;
    ObjectKind kind = ObjectKind::Obj;
    std::uint32_t parent = kNoParent;
    Span nums, strs, others, handlers;
    bool has_anim = false;
    int anim_frames = 0;
    Value anim_functions;
    std::optional<double> video_duration;
    std::string mask;
    Value user_data;
  };

  // The tree of `source`; when the check refuses it, a tree of no nodes
  // that keeps the fault and the source.
  static std::shared_ptr<const SceneTree> Make(Value source, const SceneTreeLimits& limits);

  bool Ok() const { return !fault_; }
  const std::optional<std::string>& Fault() const { return fault_; }
  // The data as read, for checks that read the file's own shape. A tree read
  // straight from its text makes it at the first ask.
  const Value& Source() const;
  const std::vector<Node>& Nodes() const { return nodes_; }
  const NumParam* Nums(const Node& n) const { return nums_.data() + n.nums.begin; }
  const StrParam* Strs(const Node& n) const { return strs_.data() + n.strs.begin; }
  const OtherParam* Others(const Node& n) const { return others_.data() + n.others.begin; }
  const HandlerSpec* Handlers(const Node& n) const { return handlers_.data() + n.handlers.begin; }

 private:
  friend class SceneTreeReader;

  void Flatten(const Value& node, std::uint32_t parent);
  void FlattenParams(const Value& params, Node& out);
  // One parameter into the list its name belongs to.
  void AddParam(std::string_view key, Value value);
  void FlattenHandlers(const Value& handlers, Node& out);
  static void FlattenAnim(const Value& anim, Node& out);

  // The text the tree was read from, when it was; its value is made from it
  // at the first ask, within `text_depth_`.
  std::string text_;
  int text_depth_ = 0;
  mutable std::mutex source_mutex_;
  mutable bool source_made_ = false;
  mutable Value source_;
  std::optional<std::string> fault_;
  std::vector<Node> nodes_;
  std::vector<NumParam> nums_;
  std::vector<StrParam> strs_;
  std::vector<OtherParam> others_;
  std::vector<HandlerSpec> handlers_;
};

}  // namespace platform
