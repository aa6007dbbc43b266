/*
 * Decides whether named requirements are met, from the events of the current progress and, for
 * names starting with "puzzle" or "card", from the profile's achievement lists. The counting
 * checks build on IsMet, and so does ProcessMultiUseAll, which takes an item out of the inventory
 * once its other uses are done.
 */
#include "game/toolkit/requirements.h"

#include <cmath>
#include <cstdlib>

#include "game/toolkit/neighbours.h"
#include "game/toolkit/table_helpers.h"
#include "game/shared/world.h"

namespace game::toolkit {

namespace {

// A single name becomes a list of one; a value that is neither text nor array counts as no
// requirements.
platform::Value AsList(const platform::Value& requirements) {
  if (requirements.is_string()) return platform::Value::array({requirements});
  return requirements.is_array() ? requirements : platform::Value::array();
}

// The word must not be empty: an empty one is found at every pass and the loop would not end.
std::string WithoutEvery(std::string text, const std::string& word) {
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word))
    text.erase(at, word.size());
  return text;
}

}  // namespace

// Reads the number in the name as a position counted from 1: "puzzle3" looks at index 2 of the
// "puzzle" list. An entry counts as set unless it is null or false.
bool Requirements::AchievementSet(const std::string& requirement, const std::string& list) {
  const std::string number = WithoutEvery(requirement, list);
  char* end = nullptr;
  const double index = std::strtod(number.c_str(), &end);
  // Refuses a bare "card", trailing text, fractions such as "card1.5" and numbers below 1.
  if (number.empty() || *end != '\0' || index != std::floor(index) || index < 1) return false;
  const auto& achievements = world_.record().achievements;
  if (!achievements || !achievements->is_object()) return false;
  auto it = achievements->find(list);
  if (it == achievements->end() || !it->is_array() || index > static_cast<double>(it->size()))
    return false;
  const platform::Value& entry = (*it)[static_cast<std::size_t>(index) - 1];
  return !entry.is_null() && !(entry.is_boolean() && !entry.get<bool>());
}

bool Requirements::IsMet(const std::string& requirement) {
  const ProfileRecord& record = world_.record();
  if (auto set = record.progress.find(record.currentprogress); set != record.progress.end()) {
    auto entry = set->second.events.find(requirement);
    if (entry != set->second.events.end() && entry->second.done == 1) return true;
  }
  if (requirement.starts_with("puzzle")) return AchievementSet(requirement, "puzzle");
  if (requirement.starts_with("card")) return AchievementSet(requirement, "card");
  return false;
}

int Requirements::CheckRequirements(const platform::Value& requirements, bool count) {
  const platform::Value list = AsList(requirements);
  int met = 0;
  for (const platform::Value& r : list)
    if (r.is_string() && IsMet(r.get<std::string>())) ++met;
  if (count) return met;
  // An empty list is met. An entry that is not text adds to the size but never to met, so the list
  // then fails.
  return met == static_cast<int>(list.size()) ? 1 : 0;
}

// True when exactly one requirement is open, as with 2 met out of 3; an empty list gives false.
bool Requirements::CheckRequirementsLast(const platform::Value& requirements) {
  return CheckRequirements(requirements, true) + 1 == static_cast<int>(AsList(requirements).size());
}

std::optional<bool> Requirements::ProcessMultiUseAll(const std::string& item,
                                                     std::optional<std::string> current_event) {
  const std::string inv = item.starts_with("inv_") ? item : "inv_" + item;
  const std::optional<std::vector<std::string>> events = neighbours_.UseEventsOf(inv);
  // Without the hint records nothing can be known used up: the item stays.
  if (!events) return std::nullopt;
  const std::string current = current_event ? "use_" + *current_event : std::string();
  bool found_current = false;
  int done = 0;
  for (const std::string& event : *events) {
    if (current_event && event == current)
      found_current = true;
    else if (IsMet(event))
      ++done;
  }
  const int total = static_cast<int>(events->size());
  // The current event counts as used although it may not be done yet. With use_door done and "box"
  // current, events use_door and use_box give 2 - 1 == 1, and the item goes.
  if (total - (found_current ? 1 : 0) != done) return std::nullopt;
  neighbours_.InventoryItemRemove(inv);
  // A single-use item is removed too, but the caller gets no value for it.
  if (total == 1) return std::nullopt;
  return true;
}

std::optional<bool> Requirements::IsLdCheater() { return neighbours_.ConsoleIsLdCheater(); }

}  // namespace game::toolkit
