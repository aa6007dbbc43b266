#pragma once
// The pairs game in the blackthorn zone, "blackthorn": built once per module
// world when the zone opens with the game due or the gloves are used, its
// cards turned under the input lock, a move that does not win saved into
// `state` of the entry of win_blackthorn, and the climb's end handed to the
// room's win sequence. Skip and reset come from the mini-game frame.
#include <string>
#include <vector>

#include "game/levels/common/room_pattern/room_puzzle.h"
#include "game/levels/level3/rm_mediumsroom3/blackthorn_pairs_model.h"
#include "game/levels/level3/rm_mediumsroom3/blackthorn_pairs_state.h"

namespace game::level3 {

class BlackthornPairs {
 public:
  static constexpr const char* kName = "blackthorn";
  static constexpr const char* kWinEvent = "win_blackthorn";
  static constexpr const char* kZone = "zz_blackthorn";
  static constexpr const char* kSavedField = "state";
  static constexpr const char* kRoot = "obj_blackthorn_mmg_root";
  static constexpr const char* kHand = "anm_blackthorn_hand";
  static constexpr const char* kBackTemplate = "spr_blackthorn_button_close";
  static constexpr double kTurn = 0.4;
  static constexpr double kReveal = 1.5;
  static constexpr double kClimb = 1.2;
  static constexpr double kOpenScale = 0.6;

  // `owner` is the room; `win` its win sequence.
  BlackthornPairs(const GameModule& owner, StepFn win);

  static std::string Card(int level, int card);
  static std::string Face(int level, int card);
  static std::string Back(int level, int card);
  static std::string LevelGroup(int level);

  RoomPuzzle* Puzzle() { return &puzzle_; }
  ZoneHooks Hooks();
  // Builds the game once: the saved state or the default.
  void Init();
  void ShowFrame() const;
  void Click(int level, int card);
  void Skip();
  void Reset();

  bool Built() const { return built_; }
  const BlackthornPairsModel::State& State() const { return model_.state; }
  static std::vector<std::string> Objects();

 private:
  World& world() const;
  bool TakesMove();
  void LoadSaved();
  void Build();
  void BindCard(int level, int card);
  void ShowCard(int level, int card) const;
  void CardInput(int level, int card) const;
  void ShowLevels() const;
  void SetHand(int level) const;
  void PlayHand(int level) const;
  // Where the last climb left the hand: at the end of that level's move.
  void RestHand() const;
  void TurnOver(int level, int card) const;
  void Reveal();
  void LevelStep(int level);
  void Climb(int level, StepFn end) const;
  void SkipFrom(int level);
  void EndStep();
  void Won();

  const GameModule& owner_;
  StepFn win_;
  BlackthornPairsModel model_;
  BlackthornPairsState state_{model_};
  RoomPuzzle puzzle_;
  bool built_ = false;
  bool busy_ = false;
};

}  // namespace game::level3
