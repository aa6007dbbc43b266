/*
 * Decides whether scene data can be built from, before any object exists. CheckSceneTree runs one
 * TreeCheck from the root, depth first, and stops at the first fault. The free functions each
 * check one field and return the problem or nothing; TreeCheck's methods return true for valid
 * data and put the object's label in front of the problem in error_. SceneTree::Flatten reads
 * fields without testing them, so each shape it relies on has to be enforced here.
 */
#include "platform/scene_tree_check.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <unordered_set>

#include <fmt/format.h>

#include "platform/scene_graph.h"
#include "platform/scene_param_check.h"

namespace platform {

namespace {

// A new field that Flatten reads must be added here too, or Identity refuses data that has it.
constexpr std::array<std::string_view, 9> kObjectFields = {
    "name", "kind", "params", "anim", "video", "mask", "handlers", "user_data", "children"};
// Scene graph parameters that are derived or fixed, never set from data.
constexpr std::array<std::string_view, 4> kFixedParams = {"name", "kind", "draw_width",
                                                          "draw_height"};

template <std::size_t N>
bool OneOf(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::string_view n : names)
    if (n == name) return true;
  return false;
}

// Booleans are not numbers here, so callers that take switches test for them separately. A value
// built in code can hold NaN or infinity, which isfinite turns away.
bool IsFiniteNumber(const Value& v) { return v.is_number() && std::isfinite(v.get<double>()); }

// A whole-valued parameter outside its range would be clamped where it is
// set, so data that says so is a mistake to report rather than to follow.
bool WithinWholeRange(Num n, const Value& v) {
  const std::optional<WholeRange> range = WholeRangeOf(n);
  // A boolean reads as 0 or 1, which lies in each whole range. Other values must be known to be
  // numbers before this call, as get<double> below relies on it.
  if (!range || v.is_boolean()) return true;
  const double d = v.get<double>();
  return d >= range->low && d <= range->high;
}

}  // namespace

// Gives the whole number if its size is at most the largest int, else none. A number stored as
// floating point, such as 3.0, gives none too.
std::optional<long long> SceneInt(const Value& v) {
  constexpr long long kMax = std::numeric_limits<int>::max();
  // Tested first because is_number_integer is also true for unsigned values, and reading
  // 18446744073709551615 as int64_t would give -1, which would pass the range test below.
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    return u > static_cast<std::uint64_t>(kMax)
               ? std::nullopt
               : std::optional<long long>(static_cast<long long>(u));
  }
  if (!v.is_number_integer()) return std::nullopt;
  const auto i = v.get<std::int64_t>();
  return i > kMax || i < -kMax ? std::nullopt : std::optional<long long>(i);
}

namespace {

// Values are copied and compared recursively, so any value kept from data
// must be shallow enough not to exhaust the stack.
bool WithinDepth(const Value& v, int budget) {
  if (!v.is_structured()) return true;
  // The budget counts nested levels and also bounds this recursion: a budget of 1 admits [1, 2]
  // but not [[1]], and 0 refuses even an empty list.
  if (budget <= 0) return false;
  for (const Value& item : v)
    if (!WithinDepth(item, budget - 1)) return false;
  return true;
}

// Checks a whole tree before anything is created; the first fault wins.
class TreeCheck {
 public:
  // Serves a single tree, since names_ and count_ grow over the whole walk. The limits are held by
  // reference and must outlive the check.
  TreeCheck(const SceneTreeLimits& limits, const SceneGraph* scene)
      : limits_(limits), scene_(scene) {}

  bool Node(const Value& node, int depth, const std::string& where);
  const std::string& Error() const { return error_; }

 private:
  // Returns false so that a caller can report and stop in one statement. Going on after it could
  // overwrite the first fault.
  bool Fail(std::string_view object, std::string_view problem) {
    error_ = fmt::format("object '{}': {}", object, problem);
    return false;
  }
  bool Identity(const Value& node, const std::string& where, std::string& label);
  bool Params(const Value& params, std::string_view label);
  bool Anim(const Value& anim, std::string_view label);
  bool Video(const Value& video, std::string_view label);
  bool Handlers(const Value& handlers, std::string_view label);

  const SceneTreeLimits& limits_;
  // Null when names need not be free in a live scene.
  const SceneGraph* scene_;
  std::unordered_set<std::string> names_;
  std::size_t count_ = 0;
  std::string error_;
};

bool TreeCheck::Identity(const Value& node, const std::string& where, std::string& label) {
  // Until the name is known the label is the position, such as "hall.children[2]", so that a
  // nameless object can still be found. Later faults use the name itself.
  label = where;
  if (!node.is_object()) return Fail(label, "not a record");
  auto name = node.find("name");
  if (name == node.end() || !name->is_string() || name->get_ref<const std::string&>().empty())
    return Fail(label, "the name must be a non-empty text");
  label = name->get<std::string>();
  // One insert both records the name and detects a repeat anywhere in the tree, not just among
  // siblings.
  if (!names_.insert(label).second) return Fail(label, "the name is used twice in the data");
  if (scene_ && scene_->Exists(label)) return Fail(label, "an object of that name exists already");
  auto kind = node.find("kind");
  if (kind == node.end() || !kind->is_string()) return Fail(label, "the kind must be a text");
  if (!KindFromName(kind->get_ref<const std::string&>()))
    return Fail(label, fmt::format("unknown kind '{}'", kind->get<std::string>()));
  // Flatten looks fields up by name and would pass over a misspelt one in silence, so it is
  // reported here.
  for (auto it = node.begin(); it != node.end(); ++it)
    if (!OneOf(kObjectFields, it.key()))
      return Fail(label, fmt::format("unknown field '{}'", it.key()));
  return true;
}

bool TreeCheck::Node(const Value& node, int depth, const std::string& where) {
  std::string label;
  // Both limits are tested before the node is read, so the recursion goes no deeper than max_depth
  // levels of objects. With max_objects 3, the fourth node visited fails.
  if (depth > limits_.max_depth) return Fail(where, "the tree is nested too deeply");
  if (++count_ > limits_.max_objects) return Fail(where, "the tree holds too many objects");
  if (!Identity(node, where, label)) return false;
  if (auto p = node.find("params"); p != node.end() && !Params(*p, label)) return false;
  if (auto a = node.find("anim"); a != node.end() && !Anim(*a, label)) return false;
  if (auto v = node.find("video"); v != node.end() && !Video(*v, label)) return false;
  if (auto m = node.find("mask"); m != node.end()) {
    if (auto fault = SceneMaskFault(*m)) return Fail(label, *fault);
  }
  if (auto h = node.find("handlers"); h != node.end() && !Handlers(*h, label)) return false;
  if (auto u = node.find("user_data"); u != node.end()) {
    if (auto fault = SceneUserDataFault(*u, limits_.max_depth)) return Fail(label, *fault);
  }
  auto children = node.find("children");
  if (children == node.end()) return true;
  // The loop below indexes by number, which needs a list. A null is refused as well; an object
  // without children leaves the field out.
  if (!children->is_array()) return Fail(label, "children must be a list");
  for (std::size_t i = 0; i < children->size(); ++i) {
    if (!Node((*children)[i], depth + 1, fmt::format("{}.children[{}]", label, i))) return false;
  }
  return true;
}

bool TreeCheck::Params(const Value& params, std::string_view label) {
  if (!params.is_object()) return Fail(label, "params must be a record");
  for (auto it = params.begin(); it != params.end(); ++it)
    if (auto fault = SceneParamFault(it.key(), it.value(), limits_.max_depth))
      return Fail(label, *fault);
  return true;
}

bool TreeCheck::Anim(const Value& anim, std::string_view label) {
  const std::optional<std::string> fault = SceneAnimFault(anim);
  // Fail returns false, so the result is true only when there is no fault.
  return !fault || Fail(label, *fault);
}

bool TreeCheck::Video(const Value& video, std::string_view label) {
  const std::optional<std::string> fault = SceneVideoFault(video);
  return !fault || Fail(label, *fault);
}

bool TreeCheck::Handlers(const Value& handlers, std::string_view label) {
  const std::optional<std::string> fault = SceneHandlersFault(handlers, limits_.max_depth);
  return !fault || Fail(label, *fault);
}

}  // namespace

std::optional<std::string> SceneParamFault(std::string_view key, const Value& v, int max_depth) {
  const std::optional<Num> num = NumFromName(key);
  // The text table is searched only when the name is no number parameter, so at most one of the
  // two is set.
  return SceneParamFaultOf(key, num, num ? std::nullopt : StrFromName(key), v, max_depth);
}

std::optional<std::string> SceneParamFaultOf(std::string_view key, std::optional<Num> num,
                                             std::optional<Str> str, const Value& v,
                                             int max_depth) {
  // These names are in neither typed table, so without this test they would be accepted as unknown
  // parameters and kept.
  if (OneOf(kFixedParams, key)) return fmt::format("parameter '{}' cannot be set", key);
  // Must precede the range test, which reads the value as a double.
  if (num && !IsFiniteNumber(v) && !v.is_boolean())
    return fmt::format("parameter '{}' must be a number", key);
  if (num && !WithinWholeRange(*num, v)) {
    // The range test fails only for a parameter that has a range, so the optional is set here.
    const WholeRange range = *WholeRangeOf(*num);
    return fmt::format("parameter '{}' must be from {} to {}", key, range.low, range.high);
  }
  if (str && !v.is_string()) return fmt::format("parameter '{}' must be a text", key);
  // Matters for unknown parameters only: a typed one has been shown by now to be a number, a
  // boolean or a text, none of which nests.
  if (!WithinDepth(v, max_depth)) return fmt::format("parameter '{}' is nested too deeply", key);
  return std::nullopt;
}

std::optional<std::string> SceneAnimFault(const Value& anim) {
  if (!anim.is_object()) return "anim must be a record";
  for (auto it = anim.begin(); it != anim.end(); ++it)
    if (it.key() != "frames" && it.key() != "functions")
      return fmt::format("unknown anim field '{}'", it.key());
  auto frames_v = anim.find("frames");
  // A missing count and one that is not a usable whole number both become none, and share one
  // message.
  const auto frames = frames_v == anim.end() ? std::nullopt : SceneInt(*frames_v);
  if (!frames || *frames < 0 || *frames > kMaxAnimFrames)
    return fmt::format("anim frames must be a whole number from 0 to {}", kMaxAnimFrames);
  auto functions = anim.find("functions");
  if (functions == anim.end()) return std::nullopt;
  if (!functions->is_object()) return "anim functions must be a record";
  for (auto it = functions->begin(); it != functions->end(); ++it) {
    const Value& fn = it.value();
    // A function may also say that it loops, as the player reads it.
    const bool loop_ok = fn.is_object() && (!fn.contains("loop") || fn["loop"].is_boolean());
    // The exact field count together with the contains tests rules out unknown fields: from, to
    // and speed make 3 where 2 are expected.
    const std::size_t fields = fn.is_object() && fn.contains("loop") ? 3 : 2;
    const bool shape = fn.is_object() && fn.size() == fields && fn.contains("from") &&
                       fn.contains("to") && loop_ok;
    // The fields are indexed only once the shape is known, as indexing a const record needs the
    // key to be there.
    const auto from = shape ? SceneInt(fn["from"]) : std::nullopt;
    const auto to = shape ? SceneInt(fn["to"]) : std::nullopt;
    // With 60 frames, 0 to 59 passes and 60 fails. From may exceed to, and with 0 frames no
    // function can pass.
    if (!from || !to || *from < 0 || *to < 0 || *from >= *frames || *to >= *frames)
      return fmt::format("anim function '{}' needs frames from and to below {}", it.key(),
                         *frames);
  }
  return std::nullopt;
}

std::optional<std::string> SceneVideoFault(const Value& video) {
  // Each test guards the next: the field is read only from a record that has it. One field in all
  // means no others, and a duration of 0 is accepted.
  const bool ok = video.is_object() && video.size() == 1 && video.contains("duration") &&
                  IsFiniteNumber(video["duration"]) && video["duration"].get<double>() >= 0.0;
  if (ok) return std::nullopt;
  return "video must be {\"duration\": seconds}";
}

std::optional<std::string> SceneMaskFault(const Value& mask) {
  // Only the form is checked; whether an object of that name exists is not looked up.
  if (mask.is_string() && !mask.get_ref<const std::string&>().empty()) return std::nullopt;
  return "the mask must be a non-empty object name";
}

std::optional<std::string> SceneUserDataFault(const Value& user_data, int max_depth) {
  // Any shape is accepted, null included; only the nesting is bounded.
  if (WithinDepth(user_data, max_depth)) return std::nullopt;
  return "user_data is nested too deeply";
}

std::optional<std::string> SceneHandlersFault(const Value& handlers, int max_depth) {
  if (!handlers.is_object()) return "handlers must be a record";
  for (auto it = handlers.begin(); it != handlers.end(); ++it) {
    if (!InputEventFromName(it.key())) return fmt::format("unknown input event '{}'", it.key());
    const Value& h = it.value();
    if (!h.is_object()) return fmt::format("handler '{}' must be a record", it.key());
    for (auto f = h.begin(); f != h.end(); ++f)
      if (f.key() != "action" && f.key() != "args")
        return fmt::format("handler '{}': unknown field '{}'", it.key(), f.key());
    auto action = h.find("action");
    if (action == h.end() || !action->is_string() || action->get_ref<const std::string&>().empty())
      return fmt::format("handler '{}' must name an action", it.key());
    // Args may be left out, in which case Flatten's handler step stores an empty list, and may be
    // of any type within the depth.
    if (auto args = h.find("args"); args != h.end() && !WithinDepth(*args, max_depth))
      return fmt::format("handler '{}': args nested too deeply", it.key());
  }
  return std::nullopt;
}

std::optional<std::string> CheckSceneTree(const Value& tree, const SceneTreeLimits& limits,
                                          const SceneGraph* scene) {
  TreeCheck check(limits, scene);
  // The root counts as level 1, so a max_depth of 1 admits a root without children.
  if (check.Node(tree, 1, "(root)")) return std::nullopt;
  return check.Error();
}

}  // namespace platform
