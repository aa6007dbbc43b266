#pragma once
// An event's entry in the current progress set, or null: a lookup never
// makes an entry the walkthrough did not.
#include <string>

#include "game/shared/profile/profile_record.h"

namespace game {

inline ProgressEntry* CurrentEntry(ProfileRecord& record, const std::string& event) {
  auto set = record.progress.find(record.currentprogress);
  if (set == record.progress.end()) return nullptr;
  auto it = set->second.events.find(event);
  return it == set->second.events.end() ? nullptr : &it->second;
}

}  // namespace game
