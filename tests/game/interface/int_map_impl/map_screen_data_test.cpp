// The map's second to fourth screens in its layout: every object the map
// looks up for a screen lies under "obj_map_screen_<n>", so that the screen
// shows and hides as a whole; a copy with one marker taken out fails the
// check.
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

TEST(MapScreenData, ScreensTwoToFourHoldEveryObjectTheMapLooksUp) {
  struct Case {
    int screen;
    const char* marker;
  };
  for (const Case& c : {Case{2, "spr_map_screen_2_crypt2_marker"},
                        Case{3, "spr_map_screen_3_tower_marker"},
                        Case{4, "spr_map_screen_4_hideout_marker"}}) {
    SCOPED_TRACE(c.screen);
    platform::Value layout = ReadLayout();
    ASSERT_TRUE(layout.is_object());
    EXPECT_EQ(MissingOnScreen(layout, c.screen), std::vector<std::string>{});

    ASSERT_TRUE(RemoveNode(layout, c.marker));
    EXPECT_EQ(MissingOnScreen(layout, c.screen), std::vector<std::string>{c.marker});
  }
}

}  // namespace
}  // namespace game
