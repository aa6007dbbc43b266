#pragma once
// A chapter's item drops against the use steps of its walkthrough, in the
// live chapter: every use row is a "UseItem" pair of the item it takes, and
// every pair names a use step of a module that takes that item.
#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/shared/game_module.h"
#include "platform/value.h"

namespace testing_support {

// One [module, use] pair of an item's "UseItem" drop.
struct UsePair {
  std::string item;
  std::string module;
  std::string use;
};

inline void CollectUsePairs(const platform::Value& node, std::vector<UsePair>& out) {
  if (!node.is_object()) return;
  const platform::Value* drop = nullptr;
  if (auto h = node.find("handlers"); h != node.end() && h->is_object())
    if (auto d = h->find("drop"); d != h->end()) drop = &*d;
  if (drop && drop->value("action", "") == "UseItem") {
    const platform::Value pairs = drop->value("args", platform::Value::array());
    for (const platform::Value& pair : pairs) {
      const bool named =
          pair.is_array() && pair.size() == 2 && pair[0].is_string() && pair[1].is_string();
      // A pair of another shape is kept as its text: no module answers it.
      out.push_back({node.value("name", ""), named ? pair[0].get<std::string>() : "",
                     named ? pair[1].get<std::string>() : pair.dump()});
    }
  }
  if (auto c = node.find("children"); c != node.end() && c->is_array())
    for (const platform::Value& child : *c) CollectUsePairs(child, out);
}

struct UsePairWorld {
  // The walkthrough's events.
  std::set<std::string> rows;
  // The item a use step takes, from its live hint record.
  std::function<std::optional<std::string>(const std::string& use)> item_of_use;
  // The live module of that name.
  std::function<const game::GameModule*(const std::string& module)> module;
};

inline std::string Describe(const UsePair& pair) {
  return pair.item + " [" + pair.module + ", " + pair.use + "]";
}

// A use row whose item's drop does not offer it is a use the player can never make.
inline std::vector<std::string> UseRowFaults(const std::vector<UsePair>& pairs,
                                             const UsePairWorld& world) {
  std::vector<std::string> faults;
  for (const std::string& event : world.rows) {
    if (!event.starts_with("use_")) continue;
    const std::optional<std::string> item = world.item_of_use(event);
    if (!item) {
      faults.push_back(event + ": no use record names its item");
      continue;
    }
    const bool offered = std::any_of(pairs.begin(), pairs.end(), [&](const UsePair& pair) {
      return pair.item == *item && pair.use == event;
    });
    if (!offered) faults.push_back(event + ": not among the UseItem pairs of " + *item);
  }
  return faults;
}

// A pair that no module answers, or that names a use of another item, is dead.
inline std::vector<std::string> UsePairFaults(const std::vector<UsePair>& pairs,
                                              const UsePairWorld& world) {
  std::vector<std::string> faults;
  for (const UsePair& pair : pairs) {
    const game::GameModule* module = world.module(pair.module);
    if (!module || !module->HasPredicate(pair.use))
      faults.push_back(Describe(pair) + ": the module has no such use");
    if (!world.rows.contains(pair.use)) faults.push_back(Describe(pair) + ": no walkthrough row");
    const std::optional<std::string> item = world.item_of_use(pair.use);
    if (item != pair.item)
      faults.push_back(Describe(pair) + ": the use takes " + item.value_or("no item"));
  }
  return faults;
}

}  // namespace testing_support
