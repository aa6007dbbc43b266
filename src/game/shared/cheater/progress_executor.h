#pragma once
// Moves the chapter's walkthrough forward or back as if the player had done
// (or never done) its events: an executed event is set done through the
// rules layer and its handlers are queued; then the handlers owned by the
// place on screen run. Handlers of other places wait until they are entered.
#ifdef HOG_CHEATS

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/shared/cheater/console_state.h"

namespace game {

class World;
struct ProgressEntry;
struct ProgressSet;

class ProgressExecutor {
 public:
  struct Hooks {
    // Closes and reopens the panel's progress list.
    std::function<void()> toggle_progress_list;
    // Reloads the chapter recorded in the current progress set.
    std::function<void()> restart_level;
  };

  ProgressExecutor(World& world, ConsoleState& state, Hooks hooks)
      : world_(world), state_(state), hooks_(std::move(hooks)) {}

  const std::vector<std::string>& Names() const;
  // The current progress set; none while the record has none of that type.
  ProgressSet* CurrentSet() const;
  ProgressEntry* Entry(const std::string& event) const;
  bool IsDone(const std::string& event) const;
  // 1-based position of the first open event (the last one when all are
  // done); none without a walkthrough.
  std::optional<int> FindFirstOpen() const;
  std::optional<std::string> FindFirstOpenName() const;
  // 1-based position of the event; none when it is not in the walkthrough.
  std::optional<int> Position(const std::string& event) const;

  // Executes (first <= last) or reverts (first > last + 1) by positions.
  void Execute(int first, int last);
  // Executes the first open event.
  void Step();
  // Executes up to the event before `event` and ends Insert mode.
  void InsertFast(const std::string& event);
  // Runs the queued handlers of the place on screen.
  void Refresh();

 private:
  void ExecuteOne(const std::string& event);
  void RevertRange(int from, int down_to);

  World& world_;
  ConsoleState& state_;
  Hooks hooks_;
};

}  // namespace game

#endif  // HOG_CHEATS
