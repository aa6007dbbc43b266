#pragma once
// The sky square, where the story ends: Theresa with her dialogue and the
// hostess's amulet, the astronomical clock, and the tree of life with its
// search for the heart of darkness; the spirit in the square, the whip
// into the final fight and the outro into the credits. Its rows are in
// skysquare_rows.cpp, the tree's search in treeoflife_search.h.
#include <string_view>

#include "game/levels/common/room_pattern/room_base.h"
#include "game/levels/level3/rm_skysquare/treeoflife_search.h"

namespace game::level3 {

class SkySquare : public RoomBase {
 public:
  static constexpr std::string_view kPath = "assets/levels/level3/rm_skysquare/mod_skysquare";
  static constexpr const char* kRoom = "rm_skysquare";
  static constexpr const char* kTree = TreeOfLifeSearch::kZone;
  static constexpr const char* kFightWin = "win_mgfight3";
  static constexpr const char* kWhipPlace = "obj_skysquare_use_magicalwhip";
  static constexpr const char* kFightGate = "gmg_skysquare_mgfight3";

  SkySquare();

  bool Init() override;

 protected:
  RoomSpec Describe() override;

 private:
  void RegisterHooks();

  TreeOfLifeSearch search_{*this};
};

}  // namespace game::level3
