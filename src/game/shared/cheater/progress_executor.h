#pragma once
// Moves the chapter's walkthrough forward or back as if the player had done
// (or never done) its events: an executed event is set done and its
// handlers are queued; then the handlers owned by the place on screen run.
// Handlers of other places wait until they are entered. The console and the
// phone's cheat panel run the same executor; where their effects differ it
// is a setting of the executor (ProgressEffect).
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

struct ProgressEffect {
  enum class Refresh {
    // After every execution: the console's room, the top open zoom zone and
    // the open composite-item window.
    kConsolePlaces,
    // Only when something was queued, and only the framework's current room.
    kCurrentRoomWhenQueued,
  };
  // Through the rules layer (with its reports), or straight into the entry.
  bool done_through_rules = true;
  // Insert mode narrows a range to its chosen event and reopens the list.
  bool honours_insert_mode = true;
  // A range that runs backwards reverts it and reloads the chapter.
  bool reverts = true;
  // Marks the state as executing while handlers run.
  bool marks_executing = true;
  // The first open event may be one the progress set has no entry for.
  bool open_without_entry = true;
  Refresh refresh = Refresh::kConsolePlaces;
};

// The developer console's effect.
inline constexpr ProgressEffect kConsoleEffect{};
// The phone panel works on the record alone: no rules layer, no Insert mode,
// never a revert.
inline constexpr ProgressEffect kPhonePanelEffect{
    .done_through_rules = false,
    .honours_insert_mode = false,
    .reverts = false,
    .marks_executing = false,
    .open_without_entry = false,
    .refresh = ProgressEffect::Refresh::kCurrentRoomWhenQueued,
};

class ProgressExecutor {
 public:
  struct Hooks {
    // Closes and reopens the panel's progress list.
    std::function<void()> toggle_progress_list;
    // Reloads the chapter recorded in the current progress set.
    std::function<void()> restart_level;
  };
  struct Setup {
    ProgressEffect effect = kConsoleEffect;
    Hooks hooks = {};
  };

  ProgressExecutor(World& world, ConsoleState& state, Setup setup)
      : world_(world), state_(state), setup_(std::move(setup)) {}

  const std::vector<std::string>& Names() const;
  // The current progress set; none while the record has none of that type.
  ProgressSet* CurrentSet() const;
  ProgressEntry* Entry(const std::string& event) const;
  bool IsDone(const std::string& event) const;
  // Has an entry that is not done.
  bool IsOpen(const std::string& event) const;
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

 private:
  bool CountsOpen(const std::string& event) const;
  // True when the event was executed now.
  bool ExecuteOne(const std::string& event);
  bool ExecuteRange(int first, int last);
  void RevertRange(int from, int down_to);
  void Refresh(bool queued);
  void RefreshConsolePlaces();

  World& world_;
  ConsoleState& state_;
  Setup setup_;
};

}  // namespace game

#endif  // HOG_CHEATS
