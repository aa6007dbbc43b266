#pragma once
// The tree trunk's six symbol pairs on the mini task panel: started by the
// wood spirit and at each opening of the zone, paused when it closes. Two
// picks are judged half a second after the second; each pair found moves
// the lizard on, and its walk after the sixth pair wins the zone and plays
// the outro. The sixth pair is never reported to the panel, so the win is
// the room's own: panel hidden, the win counted once, then the event.
#include <cstddef>
#include <memory>
#include <string>

#include "game/levels/common/room_pattern/room_puzzle.h"

namespace game::level2 {

class SymbolPairsModel;
class SymbolPairsState;
struct SymbolPick;

class SymbolPairs {
 public:
  static constexpr const char* kName = "treetrunk2";
  static constexpr const char* kZone = "zz_treetrunk2";
  static constexpr const char* kWinEvent = "win_treetrunk2";
  // The model's count and sprite names, for the room's content declaration.
  static constexpr int kPairs = 6;
  static std::string Sprite(int pair, int suffix);

  // `owner` is the room the trunk stands in.
  explicit SymbolPairs(const GameModule& owner);
  ~SymbolPairs();

  RoomPuzzle* Puzzle() { return &puzzle_; }
  // The zone's callbacks and the symbols' clicks, after the room's rows;
  // `after_win` follows the win (the outro).
  void Define(StepFn after_win);
  void Start();

 private:
  World& world() const;
  bool Running() const;
  // The saved finds are checked and written back before the panel and the
  // start read them.
  void CheckSavedFinds();
  std::size_t FoundRows() const;
  void PlaceLizard();
  void TaskComplete(const SymbolPick& pick);
  void Judge();
  void PairFound(int pair);
  void Light(const SymbolPick& pick, int mode);
  void PreOpen();
  void PreClose();
  void Win();

  const GameModule& owner_;
  StepFn after_win_;
  // The panel and the room show the finds themselves: no show of its own.
  // Behind pointers, since the finds are a record: a room's header needs no
  // JSON library.
  std::unique_ptr<SymbolPairsModel> model_;
  std::unique_ptr<SymbolPairsState> state_;
  RoomPuzzle puzzle_;
};

}  // namespace game::level2
