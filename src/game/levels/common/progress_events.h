#pragma once
// The state of progress events in the current progress set: set and test
// done and start, and test an event's walkthrough prerequisites. Entries are
// made by the chapter load and the replay rooms, never here.
#include <string>
#include <string_view>

namespace game {

class World;
class ProgressAnalytics;
struct ProgressEntry;

class ProgressEvents {
 public:
  ProgressEvents(World& world, ProgressAnalytics& analytics)
      : world_(world), analytics_(analytics) {}

  void SetEventDone(const std::string& event);
  bool IsEventDone(const std::string& event);
  bool IsParentEventsDone(const std::string& event);
  void SetEventStart(const std::string& event);
  bool IsEventStart(const std::string& event);

 private:
  // The event's entry in the current set; null with a trace line when no
  // progress type is current, and (when `need` is true) when it has no entry.
  ProgressEntry* Entry(std::string_view op, const std::string& event, bool need);
  bool HasCurrentSet(std::string_view op, const std::string& event);

  World& world_;
  ProgressAnalytics& analytics_;
};

}  // namespace game
