#pragma once
// The step loop's plain tests: the stuck check over the chain of next
// events and the search for the next event of the order.
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/shared/hubs/common_impl_hints.h"

namespace game::bot {

// The start room is entered through no gate: the hint of its first opening
// names a room prefix alone ("rm_"), which no route or teleport reaches.
bool NamesNoPlace(const HintRecord& hint);

class StepChain {
 public:
  struct Answer {
    bool stuck = false;
    int count = 0;
  };
  // Stuck when the newest `repeats` + 1 entries are this event and at least
  // one older entry exists.
  Answer Check(const std::optional<std::string>& event, double repeats);
  void Clear() { chain_.clear(); }

 private:
  std::vector<std::string> chain_;
};

struct NextEventSources {
  const std::vector<std::string>* order = nullptr;
  // Whether the event is done in the current progress set.
  std::function<bool(const std::string&)> done;
  const std::set<std::string>* passed_over = nullptr;
};

// The first event of the order that is not done and not passed over; the
// empty name is no event.
std::optional<std::string> NextEvent(const NextEventSources& sources);

}  // namespace game::bot
