#pragma once
// The tree house, chapter 2's last room: the stove with its lizard, the
// cells with the nest box behind the cell door, the sleeping place and the
// tree trunk, whose six symbol pairs end the chapter with the outro. Its
// rows are in treehouse_rows.cpp, the symbol pairs in symbol_pairs.cpp.
#include <string_view>

#include "game/levels/common/room_pattern/room_base.h"
#include "game/levels/level2/rm_treehouse/symbol_pair_finds.h"

namespace game::level2 {

class TreeHouse : public RoomBase {
 public:
  static constexpr std::string_view kPath = "assets/levels/level2/rm_treehouse/mod_treehouse";
  static constexpr const char* kRoom = "rm_treehouse";
  static constexpr const char* kTrunk = "zz_treetrunk2";
  static constexpr const char* kPairsWin = "win_treetrunk2";
  static constexpr const char* kNextChapter = "level3";
  static constexpr const char* kNextRoom = "rm_castlewall";

  TreeHouse();

  bool Init() override;
  bool Open() override;

 protected:
  RoomSpec Describe() override;

 private:
  void RegisterHooks();

  // The symbol pairs on the mini task panel.
  void DefineTrunk();
  void MiniHoStart();
  void CheckSavedFinds();
  void PlaceLizard();
  void TaskComplete(const SymbolPick& pick);
  void Judge();
  void PairFound(int pair);
  void Light(const SymbolPick& pick, int mode);
  void TrunkPreOpen();
  void TrunkPreClose();
  void WinPairs();
  bool PairsRunning() const;

  SymbolPairFinds finds_;
  RoomPuzzle pairs_;
};

}  // namespace game::level2
