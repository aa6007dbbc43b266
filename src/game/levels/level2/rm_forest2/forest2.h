#pragma once
// The forest, where chapter 2's second half begins: the crypt entrance, the
// summoning platform, the graves and the tree-house entrance. The third
// summoning item calls Theresa into her duel; after it the sign plate frees
// the graves' last finds. Its rows are in forest2_rows.cpp; the summoning's
// end is its hook.
#include <string_view>

#include "game/levels/common/room_pattern/room_base.h"

namespace game::level2 {

class Forest2 : public RoomBase {
 public:
  static constexpr std::string_view kPath = "assets/levels/level2/rm_forest2/mod_forest2";
  static constexpr const char* kRoom = "rm_forest2";
  static constexpr const char* kFlash = "anm_summonplatform_func_flash";

  Forest2();

 protected:
  RoomSpec Describe() override;
};

}  // namespace game::level2
