// Every object a widget module names exists in its layout.
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/value.h"

namespace {

// Gathers names depth first into a set, so a name used twice in a tree counts once. A node with no
// name still has its children searched, and one with no children ends its branch.
void CollectNames(const platform::Value& node, std::set<std::string>& names) {
  if (node.contains("name")) names.insert(node["name"].get<std::string>());
  if (node.contains("children"))
    for (const platform::Value& child : node["children"]) CollectNames(child, names);
}

TEST(WidgetLayouts, NameEveryObjectTheWidgetsUse) {
  struct Layout {
    std::string file;
    std::vector<std::string> names;
  };
  // Paths are relative to the source assets root. The names are copied by hand, so renaming an
  // object in a layout means changing it here too.
  const std::vector<Layout> layouts = {
      {"interface/int_lock/scene.json", {"int_lock", "obj_int_lock"}},
      {"shared/interface/int_blackbartext/scene.json", {"int_blackbartext"}},
      {"interface/int_blackbartext_impl/scene.json",
       {"int_blackbartext_impl", "obj_int_blackbartext", "txt_int_blackbartext",
        "obj_int_blackbartext_transpanent", "anm_blackbartext_lipsing_cyclical",
        "anm_blackbartext_lipsing_thought", "anm_blackbartext_lipsing_book",
        "anm_blackbartext_lipsing_grandma", "spr_blackbartext_lipsing_ho"}},
  };
  for (const Layout& layout : layouts) {
    std::ifstream in(std::string(HOG_SOURCE_ASSETS) + "/" + layout.file);
    ASSERT_TRUE(in) << layout.file;
    // With exceptions off, broken JSON comes back as a discarded value, which the next check
    // reports together with the file's path.
    const platform::Value tree = platform::Value::parse(in, nullptr, false);
    ASSERT_FALSE(tree.is_discarded()) << layout.file;
    std::set<std::string> names;
    CollectNames(tree, names);
    // A missing name does not end the test, so one run lists all the gaps.
    for (const std::string& name : layout.names)
      EXPECT_TRUE(names.count(name)) << name << " missing in " << layout.file;
  }
}

}  // namespace
