/*
 * Walks a scene tree depth first and gathers the string-table ids of its objects, an object's own
 * id before those of its children.
 */
#include "game/shared/scene_text_ids.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace game {

namespace {

// Accepts a boolean or a number: true and 1 mean raw, 0 and a missing key do not, and neither does
// a value of another type such as "1".
bool ShowsRawText(const platform::Value& params) {
  const auto raw = params.find("raw_text");
  if (raw == params.end()) return false;
  if (raw->is_boolean()) return raw->get<bool>();
  return raw->is_number() && raw->get<double>() != 0.0;
}

void Collect(const platform::Value& node, std::vector<std::string>& out) {
  if (!node.is_object()) return;
  if (const auto params = node.find("params"); params != node.end() && params->is_object()) {
    const auto text = params->find("text");
    if (text != params->end() && text->is_string() && !ShowsRawText(*params)) {
      const std::string& id = text->get_ref<const std::string&>();
      // The linear search keeps the order of first appearance, which a set would lose: b, a, b
      // gives b, a.
      if (!id.empty() && std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
    }
  }
  if (const auto children = node.find("children"); children != node.end() && children->is_array())
    for (const platform::Value& child : *children) Collect(child, out);
}

}  // namespace

std::vector<std::string> SceneTextIds(const platform::Value& tree) {
  std::vector<std::string> ids;
  Collect(tree, ids);
  return ids;
}

}  // namespace game
