/*
 * Reads scene text by recursive descent: a cursor moves from at_ to end_ and does not go back, and
 * a false from any step abandons the whole read. Read starts at Tree, which reads the root through
 * Node; Node hands each field to Field, and Children calls Node again for nested objects. Fields
 * that need a check first become a small Value through Any and are then moved or flattened into
 * the tree. Parameters are gathered, sorted and split over three lists of the tree. Names are
 * compared only once the whole tree is in.
 */
#include "platform/scene_tree_reader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "platform/scene_param_check.h"

namespace platform {

namespace {

// An object's fields, in the order of the flag bits that mark them seen.
constexpr std::array<std::string_view, 9> kFields = {
    "name", "kind", "params", "anim", "video", "mask", "handlers", "user_data", "children"};
// Each value is the position of its name in kFields, and FieldOf returns that position, so the two
// lists must keep the same order.
enum Field { kName, kKind, kParams, kAnim, kVideo, kMask, kHandlers, kUserData, kChildren };

int FieldOf(std::string_view key) {
  for (std::size_t i = 0; i < kFields.size(); ++i)
    if (kFields[i] == key) return static_cast<int>(i);
  return -1;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whole numbers of more digits are left to the slow way, which knows where
// they stop fitting.
constexpr int kMaxWholeDigits = 18;

}  // namespace

// The reader holds pointers and key views into the text, so the text may move into the tree only
// after Tree has finished. A moved-from string has no promised content, hence the clear.
std::shared_ptr<const SceneTree> SceneTreeReader::Read(std::string& text,
                                                       const SceneTreeLimits& limits,
                                                       int max_text_depth) {
  auto tree = std::make_shared<SceneTree>();
  SceneTreeReader reader(text, *tree, limits, max_text_depth);
  if (!reader.Tree()) return nullptr;
  tree->text_ = std::move(text);
  tree->text_depth_ = max_text_depth;
  text.clear();
  return tree;
}

// Blanks may follow the root object, but any other character after it fails the read.
bool SceneTreeReader::Tree() {
  if (!Node(SceneTree::kNoParent, 1, 1)) return false;
  SkipBlanks();
  return at_ == end_ && UniqueNames();
}

// The set holds views of the names in the nodes, which stay put here. A node's name may come after
// its children in the text, so this has to wait until every node is filled.
bool SceneTreeReader::UniqueNames() const {
  std::unordered_set<std::string_view> names;
  names.reserve(tree_.nodes_.size());
  for (const SceneTree::Node& node : tree_.nodes_)
    if (!names.insert(node.name).second) return false;
  return true;
}

void SceneTreeReader::SkipBlanks() {
  while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
}

bool SceneTreeReader::Take(char c) {
  SkipBlanks();
  if (at_ == end_ || *at_ != c) return false;
  ++at_;
  return true;
}

bool SceneTreeReader::Next() { return Take(','); }

// The depth counts scene objects inside one another, the level counts open brackets of either
// kind. The root is at depth 1, level 1; its children list is at level 2 and a child at depth 2,
// level 3. The object count runs over the whole read, and exactly max_objects are still accepted.
bool SceneTreeReader::Node(std::uint32_t parent, int depth, int level) {
  if (depth > limits_.max_depth || ++objects_ > limits_.max_objects || level > max_text_depth_)
    return false;
  if (!Take('{')) return false;
  // The node is added before its fields are read, so a parent's index is lower than those of its
  // children. It is kept as an index because reading children adds nodes, which can move the
  // earlier ones.
  const auto index = static_cast<std::uint32_t>(tree_.nodes_.size());
  tree_.nodes_.emplace_back();
  tree_.nodes_.back().parent = parent;
  unsigned seen = 0;
  std::string_view key;
  do {
    SkipBlanks();
    if (!Key(key) || !Take(':')) return false;
    const int field = FieldOf(key);
    // One bit for each field: after name and kind, seen is binary 11, and a second name finds bit
    // 0 set and fails. An unknown field must be caught first, since a shift by -1 is undefined.
    if (field < 0 || (seen & (1u << field))) return false;
    seen |= 1u << field;
    if (!Field(index, field, depth, level)) return false;
  } while (Next());
  constexpr unsigned kNamed = (1u << kName) | (1u << kKind);
  // The name and the kind are required, in any order; the other fields may be left out.
  return Take('}') && (seen & kNamed) == kNamed;
}

// Parameters and children are read in place; the rest pass through a Value. The node is looked up
// after Any, which adds no nodes, so the reference holds for the rest of the call.
bool SceneTreeReader::Field(std::uint32_t index, int field, int depth, int level) {
  if (field == kParams) return Params(index, level + 1);
  if (field == kChildren) return Children(index, depth, level + 1);
  Value v;
  if (!Any(v, level + 1)) return false;
  SceneTree::Node& node = tree_.nodes_[index];
  switch (field) {
    case kName:
      if (!v.is_string() || v.get_ref<const std::string&>().empty()) return false;
      node.name = std::move(v.get_ref<std::string&>());
      return true;
    case kKind: {
      const auto kind = v.is_string() ? KindFromName(v.get_ref<const std::string&>()) : std::nullopt;
      if (!kind) return false;
      node.kind = *kind;
      return true;
    }
    case kAnim:
      if (SceneAnimFault(v)) return false;
      SceneTree::FlattenAnim(v, node);
      return true;
    case kVideo:
      // The check must come before the duration is taken, as the read below has no test of its
      // own. The mask likewise relies on its check before it is moved out as a string.
      if (SceneVideoFault(v)) return false;
      node.video_duration = v["duration"].get<double>();
      return true;
    case kMask:
      if (SceneMaskFault(v)) return false;
      node.mask = std::move(v.get_ref<std::string&>());
      return true;
    case kHandlers:
      if (SceneHandlersFault(v, limits_.max_depth)) return false;
      tree_.FlattenHandlers(v, node);
      return true;
    case kUserData:
      if (SceneUserDataFault(v, limits_.max_depth)) return false;
      node.user_data = std::move(v);
      return true;
    // The two remaining fields returned above and Node refuses unknown ones, so this is not
    // reached.
    default:
      return false;
  }
}

// The parameters go in in the order of their names, as a record holds them.
bool SceneTreeReader::Params(std::uint32_t index, int level) {
  if (level > max_text_depth_ || !Take('{')) return false;
  // The two buffers are members reused from object to object. That works because Any never leads
  // back to Params, so nobody else changes them while a parameter is being read.
  params_.clear();
  SkipBlanks();
  if (at_ != end_ && *at_ == '}') {
    ++at_;
  } else {
    do {
      SkipBlanks();
      std::pair<std::string_view, Value>& param = params_.emplace_back();
      if (!Key(param.first) || !Take(':') || !Any(param.second, level + 1)) return false;
    } while (Next());
    if (!Take('}')) return false;
  }
  order_.resize(params_.size());
  for (std::uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
  // Positions are sorted, not the values: keys y, x, alpha give the order 2, 1, 0.
  std::sort(order_.begin(), order_.end(),
            [this](std::uint32_t a, std::uint32_t b) { return params_[a].first < params_[b].first; });
  SceneTree::Node& node = tree_.nodes_[index];
  // The ranges are half-open. One object's entries lie side by side because nothing else is added
  // to the three lists between here and the end marks.
  node.nums.begin = static_cast<std::uint32_t>(tree_.nums_.size());
  node.strs.begin = static_cast<std::uint32_t>(tree_.strs_.size());
  node.others.begin = static_cast<std::uint32_t>(tree_.others_.size());
  for (std::size_t i = 0; i < order_.size(); ++i) {
    auto& [key, value] = params_[order_[i]];
    // Sorting puts equal keys next to each other, so a look at the previous one finds any
    // duplicate. The keys are views of the text and outlive the moves of their values.
    if (i > 0 && key == params_[order_[i - 1]].first) return false;
    // The name is looked up once, for the check and for its list (as
    // SceneTree::AddParam sorts them).
    const std::optional<Num> num = NumFromName(key);
    const std::optional<Str> str = num ? std::nullopt : StrFromName(key);
    if (SceneParamFaultOf(key, num, str, value, limits_.max_depth)) return false;
    if (num)
      tree_.nums_.push_back({*num, ToNumber(value)});
    else if (str)
      tree_.strs_.push_back({*str, std::move(value.get_ref<std::string&>())});
    else
      tree_.others_.push_back({std::string(key), std::move(value)});
  }
  node.nums.end = static_cast<std::uint32_t>(tree_.nums_.size());
  node.strs.end = static_cast<std::uint32_t>(tree_.strs_.size());
  node.others.end = static_cast<std::uint32_t>(tree_.others_.size());
  return true;
}

bool SceneTreeReader::Children(std::uint32_t index, int depth, int level) {
  if (level > max_text_depth_ || !Take('[')) return false;
  SkipBlanks();
  if (at_ != end_ && *at_ == ']') {
    ++at_;
    return true;
  }
  do {
    if (!Node(index, depth + 1, level + 1)) return false;
  } while (Next());
  return Take(']');
}

// Only records and lists use up a level, and the test comes before going deeper, so the recursion
// is bounded. With a limit of 3, [1] read at level 3 passes, while [[1]] fails at its inner list.
bool SceneTreeReader::Any(Value& out, int level) {
  SkipBlanks();
  if (at_ == end_) return false;
  switch (*at_) {
    case '{': {
      if (level > max_text_depth_) return false;
      ++at_;
      out = Value::object();
      SkipBlanks();
      if (at_ != end_ && *at_ == '}') {
        ++at_;
        return true;
      }
      std::string_view key;
      do {
        SkipBlanks();
        Value item;
        if (!Key(key) || !Take(':') || !Any(item, level + 1)) return false;
        // A key given twice keeps its last value, as the slow way does.
        out[std::string(key)] = std::move(item);
      } while (Next());
      return Take('}');
    }
    case '[': {
      if (level > max_text_depth_) return false;
      ++at_;
      out = Value::array();
      SkipBlanks();
      if (at_ != end_ && *at_ == ']') {
        ++at_;
        return true;
      }
      do {
        Value item;
        if (!Any(item, level + 1)) return false;
        out.push_back(std::move(item));
      } while (Next());
      return Take(']');
    }
    case '"': {
      std::string text;
      if (!Text(text)) return false;
      out = std::move(text);
      return true;
    }
    case 't':
      out = true;
      return Word("true");
    case 'f':
      out = false;
      return Word("false");
    case 'n':
      out = nullptr;
      return Word("null");
    default:
      return Number(out);
  }
}

// What follows the word is not looked at: in truex the word is taken, and the caller then fails on
// the x.
bool SceneTreeReader::Word(const char* word) {
  const std::string_view w(word);
  if (static_cast<std::size_t>(end_ - at_) < w.size() || std::string_view(at_, w.size()) != w)
    return false;
  at_ += w.size();
  return true;
}

bool SceneTreeReader::Text(std::string& out) {
  if (at_ == end_ || *at_ != '"') return false;
  ++at_;
  out.clear();
  // Plain characters are copied in runs. For ab\ncd, ab is added at the backslash, then the line
  // break, and the new run cd at the closing quote.
  const char* run = at_;
  while (at_ != end_) {
    const auto c = static_cast<unsigned char>(*at_);
    if (c == '"') {
      out.append(run, at_);
      ++at_;
      return true;
    }
    // Control characters are not JSON; other bytes and \u escapes are
    // left to the slow way, which checks their encoding.
    if (c < 0x20 || c >= 0x80) return false;
    if (c != '\\') {
      ++at_;
      continue;
    }
    out.append(run, at_);
    if (++at_ == end_) return false;
    switch (*at_) {
      case '"': out += '"'; break;
      case '\\': out += '\\'; break;
      case '/': out += '/'; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      default: return false;
    }
    run = ++at_;
  }
  return false;
}

// Gives a view into the text without a copy, and does not skip blanks, so the callers do that
// first.
bool SceneTreeReader::Key(std::string_view& out) {
  if (at_ == end_ || *at_ != '"') return false;
  const char* start = ++at_;
  while (at_ != end_) {
    const auto c = static_cast<unsigned char>(*at_);
    if (c == '"') {
      out = std::string_view(start, static_cast<std::size_t>(at_ - start));
      ++at_;
      return true;
    }
    if (c < 0x20 || c >= 0x80 || c == '\\') return false;
    ++at_;
  }
  return false;
}

// JSON's number: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, a whole one
// kept as a whole number (unsigned unless negative), as the slow way keeps it.
bool SceneTreeReader::Number(Value& out) {
  const char* start = at_;
  const char* p = at_;
  const bool negative = p != end_ && *p == '-';
  if (negative) ++p;
  if (p == end_ || !IsDigit(*p)) return false;
  const char* digits = p;
  // A leading zero stands alone: 012 reads as 0, and the caller fails on the 1.
  if (*p == '0')
    ++p;
  else
    while (p != end_ && IsDigit(*p)) ++p;
  const char* digits_end = p;
  bool whole = true;
  if (p != end_ && *p == '.') {
    whole = false;
    if (++p == end_ || !IsDigit(*p)) return false;
    while (p != end_ && IsDigit(*p)) ++p;
  }
  if (p != end_ && (*p == 'e' || *p == 'E')) {
    whole = false;
    ++p;
    if (p != end_ && (*p == '+' || *p == '-')) ++p;
    if (p == end_ || !IsDigit(*p)) return false;
    while (p != end_ && IsDigit(*p)) ++p;
  }
  at_ = p;
  if (whole) {
    // Eighteen digits stay below 2^63, so neither the sum nor its negation can overflow.
    if (digits_end - digits > kMaxWholeDigits) return false;
    std::uint64_t u = 0;
    for (const char* d = digits; d != digits_end; ++d) u = u * 10 + static_cast<unsigned>(*d - '0');
    if (negative)
      out = -static_cast<std::int64_t>(u);
    else
      out = u;
    return true;
  }
  double d = 0.0;
  const auto [end, ec] = std::from_chars(start, p, d);
  // A number out of double's range, such as 1e999, ends here and is refused.
  if (ec != std::errc() || end != p) return false;
  out = d;
  return true;
}

}  // namespace platform
