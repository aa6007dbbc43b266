#include "game/levels/common/ho_scene/ho_finds.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "platform/log.h"

namespace game {

using platform::Value;

namespace {

// The row's task name (or item id of an item-panel find), or empty.
std::string KeyOf(const Value& row) {
  if (!row.is_object()) return {};
  for (const char* key : {"task", "item"}) {
    const auto it = row.find(key);
    if (it != row.end()) return it->is_string() ? it->get<std::string>() : std::string();
  }
  return {};
}

bool Listed(const std::vector<std::string>& names, const std::string& key) {
  return std::find(names.begin(), names.end(), key) != names.end();
}

bool Seen(const std::vector<HoFind>& finds, const std::string& key) {
  return std::any_of(finds.begin(), finds.end(), [&](const HoFind& f) { return f.task == key; });
}

}  // namespace

std::vector<HoFind> ValidFinds(const HoFindsRequest& request, platform::Log* log) {
  std::vector<HoFind> finds;
  if (!request.found || !request.found->is_array() || !request.names) return finds;
  const std::vector<std::string>& names = *request.names;
  std::size_t index = 0;
  for (const Value& row : *request.found) {
    const std::string key = KeyOf(row);
    const char* fault = nullptr;
    if (finds.size() >= names.size())
      fault = "beyond the list";
    else if (key.empty() || !Listed(names, key))
      fault = "not a task of the scene";
    else if (Seen(finds, key))
      fault = "a repeated find";
    if (fault) {
      if (log)
        log->Write(fmt::format("ho_{}: saved find {} skipped: {}", request.scene, index, fault));
    } else {
      const auto object = row.find("object");
      finds.push_back(
          {key, object != row.end() && object->is_string() ? object->get<std::string>() : ""});
    }
    ++index;
  }
  return finds;
}

}  // namespace game
