#pragma once
// An order the bot plays events in, held to the walkthrough's rule: every
// event comes after each of its prerequisites. Faults read
// "<event> <- <prerequisite>"; an event the order leaves out reads
// "<event>: not in the order".
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/shared/chapter_description.h"

namespace testing_support {

inline std::vector<std::string> EventOrderFaults(const std::vector<game::ProgressRow>& rows,
                                                 const std::vector<std::string>& order) {
  std::vector<std::string> faults;
  std::map<std::string, const game::ProgressRow*> row_of;
  for (const game::ProgressRow& row : rows) row_of[row.event] = &row;
  std::set<std::string> before;
  for (const std::string& event : order) {
    if (auto it = row_of.find(event); it != row_of.end())
      for (const std::string& need : it->second->prerequisites)
        if (!need.empty() && !before.contains(need)) faults.push_back(event + " <- " + need);
    before.insert(event);
  }
  for (const game::ProgressRow& row : rows)
    if (!before.contains(row.event)) faults.push_back(row.event + ": not in the order");
  return faults;
}

}  // namespace testing_support
