#pragma once
// The tree house, chapter 2's last room: the stove with its lizard, the
// cells with the nest box behind the cell door, the sleeping place and the
// tree trunk, whose six symbol pairs end the chapter with the outro. Its
// rows are in treehouse_rows.cpp, the symbol pairs in symbol_pairs.h.
#include <string_view>

#include "game/levels/common/room_pattern/room_base.h"
#include "game/levels/level2/rm_treehouse/symbol_pairs.h"

namespace game::level2 {

class TreeHouse : public RoomBase {
 public:
  static constexpr std::string_view kPath = "assets/levels/level2/rm_treehouse/mod_treehouse";
  static constexpr const char* kRoom = "rm_treehouse";
  static constexpr const char* kTrunk = SymbolPairs::kZone;
  static constexpr const char* kPairsWin = SymbolPairs::kWinEvent;
  static constexpr const char* kNextChapter = "level3";
  static constexpr const char* kNextRoom = "rm_castlewall";

  TreeHouse();

  bool Init() override;

 protected:
  RoomSpec Describe() override;

 private:
  void RegisterHooks();

  SymbolPairs pairs_{*this};
};

}  // namespace game::level2
