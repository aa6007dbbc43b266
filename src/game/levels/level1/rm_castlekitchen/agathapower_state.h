#pragma once
// The state table of Agatha's power: the round in play, the signs lit in
// it in click order, and the right pair of each round. What it saves is
// checked when it is read back: a save is outside input.
#include <set>
#include <string>
#include <vector>

#include "game/levels/common/room_pattern/room_puzzle.h"

namespace game {
class GameModule;
}

namespace game::level1 {

class AgathaPowerState : public PuzzleState {
 public:
  static constexpr int kMaxRound = 3;
  static constexpr int kMaxChoices = 2;
  static constexpr int kSigns = 4;

  explicit AgathaPowerState(const GameModule& owner) : owner_(owner) {}

  // Round 1 set up, nothing lit.
  void Reset() override;
  platform::Value Save() const override;
  bool Load(const platform::Value& saved) override;
  // The current round's task and marker, its lit signs and the lamps of
  // the rounds before it; every other picture of the puzzle dark.
  void Show() override;

  // The sign's text ("1" to "4") when it is lit, its place in the list.
  bool IsLit(int sign) const;
  void Light(int sign);
  void Unlight(int sign);
  // Whether the lit pair is the current round's.
  bool RightPair() const;
  void ClearChoices();

  int cur_round = 0;
  int clk_count = 0;
  std::vector<std::string> cur_choices{};
  const std::vector<std::set<std::string>> win_choices = {{"1", "3"}, {"1", "4"}, {"2", "3"}};

 private:
  const GameModule& owner_;
};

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

}  // namespace game::level1
