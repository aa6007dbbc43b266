#pragma once
// Reads scene data text straight into its flat tree, checking as it reads,
// with no JSON value of the whole file in between: making and walking that
// value was most of a scene file's first load. It takes only plain data the
// check accepts (strict JSON with no \u escapes and no bytes past ASCII, no
// key given twice in an object or its parameters); for anything else it
// answers null and the caller reads the text the slow way, whose trace lines
// name the fault.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene_tree.h"
#include "platform/scene_tree_check.h"

namespace platform {

class SceneTreeReader {
 public:
  // The checked tree of `text`, which it then keeps (and `text` is left
  // empty); null, `text` untouched, when the slow way must read it.
  static std::shared_ptr<const SceneTree> Read(std::string& text, const SceneTreeLimits& limits,
                                               int max_text_depth);

 private:
  SceneTreeReader(const std::string& text, SceneTree& tree, const SceneTreeLimits& limits,
                  int max_text_depth)
      : at_(text.data()),
        end_(text.data() + text.size()),
        tree_(tree),
        limits_(limits),
        max_text_depth_(max_text_depth) {}

  bool Tree();
  // Each reads what starts at the next non-blank character; `level` is the
  // nesting level of the record or list it would open.
  bool Node(std::uint32_t parent, int depth, int level);
  bool Field(std::uint32_t index, int field, int depth, int level);
  bool Params(std::uint32_t index, int level);
  bool Children(std::uint32_t index, int depth, int level);
  bool Any(Value& out, int level);
  bool Text(std::string& out);
  // A key as it stands in the text; one with an escape is left to the slow way.
  bool Key(std::string_view& out);
  bool Number(Value& out);
  bool Word(const char* word);
  bool UniqueNames() const;

  void SkipBlanks();
  // Takes `c` after any blanks.
  bool Take(char c);
  // After a member of a record or list: whether a comma follows (and takes it).
  bool Next();

  const char* at_;
  const char* end_;
  SceneTree& tree_;
  const SceneTreeLimits& limits_;
  int max_text_depth_;
  std::size_t objects_ = 0;
  std::vector<std::pair<std::string_view, Value>> params_;
  std::vector<std::uint32_t> order_;
};

}  // namespace platform
