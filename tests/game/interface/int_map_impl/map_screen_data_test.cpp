// The map's second screen in its layout: every object the map looks up for
// screen 2 lies under "obj_map_screen_2", so that the screen shows and hides
// as a whole; a copy with one marker taken out fails the check.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/interface/int_map_impl/map_rooms.h"
#include "platform/value.h"

namespace game {
namespace {

platform::Value ReadLayout() {
  std::ifstream in(std::filesystem::path(HOG_SOURCE_ASSETS) / "interface/int_map_impl/scene.json");
  return platform::Value::parse(in, nullptr, false);
}

const platform::Value* FindNode(const platform::Value& node, std::string_view name) {
  if (node.contains("name") && node["name"] == name) return &node;
  if (!node.contains("children")) return nullptr;
  for (const platform::Value& child : node["children"])
    if (const platform::Value* found = FindNode(child, name)) return found;
  return nullptr;
}

void NamesUnder(const platform::Value& node, std::set<std::string>& names) {
  if (node.contains("name")) names.insert(node["name"].get<std::string>());
  if (node.contains("children"))
    for (const platform::Value& child : node["children"]) NamesUnder(child, names);
}

bool RemoveNode(platform::Value& node, std::string_view name) {
  if (!node.contains("children")) return false;
  platform::Value& children = node["children"];
  for (auto it = children.begin(); it != children.end(); ++it) {
    if ((*it)["name"] == name) {
      children.erase(it);
      return true;
    }
    if (RemoveNode(*it, name)) return true;
  }
  return false;
}

// What the map looks up on the screen and the layout's screen lacks.
std::vector<std::string> MissingOnScreen(const platform::Value& layout, int screen) {
  std::set<std::string> names;
  if (const platform::Value* node = FindNode(layout, MapScreenObject(screen)))
    NamesUnder(*node, names);
  std::vector<std::string> missing;
  for (const std::string& name : MapScreenLookups(screen))
    if (!names.count(name)) missing.push_back(name);
  return missing;
}

TEST(MapScreenData, ScreenTwoHoldsEveryObjectTheMapLooksUp) {
  platform::Value layout = ReadLayout();
  ASSERT_TRUE(layout.is_object());
  EXPECT_EQ(MissingOnScreen(layout, 2), std::vector<std::string>{});

  const std::string marker = "spr_map_screen_2_crypt2_marker";
  ASSERT_TRUE(RemoveNode(layout, marker));
  EXPECT_EQ(MissingOnScreen(layout, 2), std::vector<std::string>{marker});
}

}  // namespace
}  // namespace game
