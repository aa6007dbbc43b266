#pragma once
// Agatha's power, the choice puzzle of the first stone's zone: in each of
// three rounds the player lights two of four signs; the right pair moves on
// to the next round after a short transition, a wrong pair replays the
// round. Input stays locked from a right pair to the end of the next
// round's set-up, so no sign can be lit while the rounds change.
#include <optional>
#include <string>
#include <vector>

#include "game/levels/common/room_pattern/room_puzzle.h"
#include "game/levels/level1/rm_castlekitchen/agathapower_state.h"

namespace game::level1 {

struct AgathaPowerSetup {
  // The room's get step that the win hands over.
  StepFn reward{};
  // The room's part of the room handler (the monster), while started.
  StepFn started_end{};
};

class AgathaPower {
 public:
  static constexpr const char* kName = "agathapower";
  static constexpr const char* kWinEvent = "win_agathapower";
  static constexpr const char* kZone = "zz_firststone";

  // `owner` is the room the puzzle stands in.
  explicit AgathaPower(const GameModule& owner);

  // From the room's Init: the state table and the room's parts.
  void Init(AgathaPowerSetup setup);
  // For the room's puzzle list.
  RoomPuzzle* Puzzle() { return &puzzle_; }
  ZoneHooks Hooks();
  void Start();
  void ChoiceClick(int sign);
  // The room handler of win_agathapower.
  void RoomHandler();

  // The objects the puzzle names, for the room's content declaration.
  static std::vector<std::string> Objects();

 private:
  World& world() const;
  bool Playing() const;
  bool Expedition() const;
  void CheckRound();
  void ResetRound();
  // The reset button: the first round set up again.
  void Restart();
  void NextRound();
  void SetUp(int from_round);
  void WinAnim(StepFn done);
  void Saved();
  void SetAlpha(const std::string& object, double alpha) const;
  // A fade with interpolation kind 3.
  void Fade(const std::string& object, double from, double to, double seconds) const;
  void ShowLamps(int lit_up_to) const;
  void ShowSavedLamps();
  void HideSigns() const;

  const GameModule& owner_;
  AgathaPowerState state_;
  RoomPuzzle puzzle_;
  AgathaPowerSetup setup_;
  // Held from a right pair to the end of the next set-up.
  bool transition_lock_ = false;
};

}  // namespace game::level1
