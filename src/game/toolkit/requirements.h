#pragma once
// Requirement checks against the current progress, the use-up of
// multi-use items and the developer-mode query.
#include <optional>
#include <string>

#include "platform/value.h"

namespace game {
class World;
}

namespace game::toolkit {

class Neighbours;

class Requirements {
 public:
  Requirements(World& world, Neighbours& neighbours) : world_(world), neighbours_(neighbours) {}

  // (a progress event name, "puzzle"/"card" and a number, or a list of
  // them; count flag) -> the number met with the flag, else 1 when all are
  // met (an empty list too) and 0 otherwise.
  int CheckRequirements(const platform::Value& requirements, bool count);
  // True when exactly one requirement is not met.
  bool CheckRequirementsLast(const platform::Value& requirements);
  bool IsMet(const std::string& requirement);

  // Removes the item from the inventory when each of its uses is done (the
  // current one counting as done): true, or nothing for a single-use item;
  // nothing while uses remain.
  std::optional<bool> ProcessMultiUseAll(const std::string& item,
                                         std::optional<std::string> current_event);
  // The developer console's answer; absent without the console.
  std::optional<bool> IsLdCheater();

 private:
  bool AchievementSet(const std::string& requirement, const std::string& list);

  World& world_;
  Neighbours& neighbours_;
};

}  // namespace game::toolkit
