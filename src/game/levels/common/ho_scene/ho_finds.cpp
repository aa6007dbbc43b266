/*
 * Turns the saved rows of a scene into finds that can be relied on to name listed tasks, no more
 * often than the list does. Each row is reduced to a key, checked against the request's names and
 * the finds accepted so far, then kept or skipped with its reason. The order of the saved list is
 * preserved.
 */
#include "game/levels/common/ho_scene/ho_finds.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "game/shared/profile/saved_state.h"
#include "platform/log.h"

namespace game {

using platform::Value;

namespace {

// The row's task name (or item id of an item-panel find), or empty.
std::string KeyOf(const Value& row, const std::string& prefix) {
  if (!row.is_object()) return {};
  // The first of the two fields present decides: a "task" that is not text refuses the row even if
  // "item" is good. With the prefix "x_obj_" the text "x_obj_7" gives "7", and a text without the
  // prefix gives no key.
  for (const char* key : {"task", "item"}) {
    const auto it = row.find(key);
    if (it == row.end()) continue;
    if (!it->is_string()) return {};
    const std::string text = it->get<std::string>();
    if (!text.starts_with(prefix)) return {};
    return text.substr(prefix.size());
  }
  return {};
}

std::string TextOf(const Value& row, const char* key) {
  const auto it = row.find(key);
  return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int Listed(const std::vector<std::string>& names, const std::string& key) {
  return static_cast<int>(std::count(names.begin(), names.end(), key));
}

int Seen(const std::vector<HoFind>& finds, const std::string& key) {
  return static_cast<int>(
      std::count_if(finds.begin(), finds.end(), [&](const HoFind& f) { return f.task == key; }));
}

}  // namespace

std::vector<HoFind> ValidFinds(const HoFindsRequest& request, platform::Log* log) {
  std::vector<HoFind> finds;
  if (!request.found || !request.found->is_array() || !request.names) return finds;
  const std::vector<std::string>& names = *request.names;
  // More rows than the scene has finds were never saved by it.
  if (!saved::List(*request.found, names.size())) {
    if (log) {
      const std::string where = "ho_" + request.scene;
      saved::Fits(*request.found, names.size(), {.where = where, .what = "finds"}, *log);
    }
    return finds;
  }
  std::size_t index = 0;
  for (const Value& row : *request.found) {
    const std::string key = KeyOf(row, request.key_prefix);
    const char* fault = nullptr;
    if (finds.size() >= names.size())
      fault = "beyond the list";
    else if (key.empty() || Listed(names, key) == 0)
      fault = "not a task of the scene";
    else if (Seen(finds, key) >= Listed(names, key))
      fault = "a repeated find";
    if (fault) {
      if (log)
        log->Write(fmt::format("ho_{}: saved find {} skipped: {}", request.scene, index, fault));
    } else {
      // Seen runs before the new find is added, so the first of a task gets occurrence 0.
      finds.push_back({key, TextOf(row, "object"), TextOf(row, "target"), index, Seen(finds, key)});
    }
    // Skipped rows advance the index too, so a find's row stays its position in the saved list,
    // which callers use to pick the row out again.
    ++index;
  }
  return finds;
}

}  // namespace game
