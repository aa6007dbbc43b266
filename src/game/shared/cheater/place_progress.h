#pragma once
// The walkthrough moves of the super-cheater keys that look at where the
// player stands: run to or revert to the current place, and take back the
// last done event.
#ifdef HOG_CHEATS

#include <optional>

#include "game/shared/cheater/console_state.h"
#include "game/shared/cheater/progress_executor.h"

namespace game {

class World;
struct HintRecord;

class PlaceProgress {
 public:
  PlaceProgress(World& world, ConsoleState& state, ProgressExecutor& executor)
      : world_(world), state_(state), executor_(executor) {}

  // Page Up: the newest done-order entry that is done, else the walkthrough's
  // last done event, loses its done and start flags; nothing else runs.
  void RevertLastDone();
  // Delete: executes every open event before the first one that belongs to
  // the current place, then clicks the hint.
  void RunToCurrentPlace();
  // Delete in Insert mode: makes the current place's step the first open one
  // and reloads the chapter.
  void RevertToCurrentPlace();

 private:
  // The position i whose next event is at the current place (open, or done
  // for a revert); none without one.
  std::optional<int> FindPlace(bool next_done) const;
  bool AtPlace(const HintRecord& record, bool zone_as_room) const;
  void SetUndone(const std::string& event);

  World& world_;
  ConsoleState& state_;
  ProgressExecutor& executor_;
};

}  // namespace game

#endif  // HOG_CHEATS
