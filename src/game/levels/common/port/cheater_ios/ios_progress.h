#pragma once
// The phone panel's walkthrough execution: events are set done directly in
// the current progress set, their handlers queued, and the queue of the
// room on screen run. It never reverts.
#ifdef HOG_CHEATS

#include <optional>
#include <string>

namespace game {

class World;
struct ProgressEntry;

class IosProgress {
 public:
  explicit IosProgress(World& world) : world_(world) {}

  // The first open event's 1-based index (the last index when all are
  // done); none without a walkthrough.
  std::optional<int> FindNumber() const;
  std::optional<std::string> FindName() const;
  // Executes the open events from index `first` to `last` (1-based).
  void Execute(int first, int last);
  // Executes the first open event; nothing when all are done.
  void Next();
  bool IsOpen(const std::string& event) const;

 private:
  ProgressEntry* Entry(const std::string& event) const;

  World& world_;
};

}  // namespace game

#endif  // HOG_CHEATS
