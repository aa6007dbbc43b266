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
#include "game/levels/level1/rm_castlekitchen/agathapower_model.h"
#include "game/levels/level1/rm_castlekitchen/agathapower_state.h"

namespace game::level1 {

// The names of the puzzle's pictures.
namespace agathapower_names {
inline std::string Sign(int k) { return "spr_mmg_agathapower_choice" + std::to_string(k); }
inline std::string Task(int r) { return "spr_firststone_task" + std::to_string(r); }
inline std::string Marker(int r) { return "spr_mmg_agathapower_round" + std::to_string(r); }
inline std::string Lamp(int i) { return "spr_firststone_progress_lvl_" + std::to_string(i); }
inline constexpr const char* kLayer = "obj_mmg_agathapower";
inline constexpr const char* kBall = "anm_mmg_agathapower_ball";
inline constexpr const char* kBallDown = "anm_mmg_agathapower_ball_down";
inline constexpr const char* kBallLoss = "anm_mmg_agathapower_ball_loss";
inline constexpr const char* kStatic = "anm_mmg_agathapower_static";
inline constexpr const char* kSpiritBall = "anm_mmg_agathapower_spirit_ball";
inline constexpr const char* kKey = "anm_firststone_key";
inline constexpr const char* kCorpseSuit = "spr_corpse_suit";
}  // namespace agathapower_names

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
  // The current round's task and marker, its lit signs and the lamps of
  // the rounds before it; every other picture of the puzzle dark.
  void ShowState() const;

  const GameModule& owner_;
  AgathaPowerModel model_;
  AgathaPowerState state_{model_};
  RoomPuzzle puzzle_;
  AgathaPowerSetup setup_;
  // Held from a right pair to the end of the next set-up.
  bool transition_lock_ = false;
};

}  // namespace game::level1
