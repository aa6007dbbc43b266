#pragma once
// The crypt: the stained-glass window, the bas-relief with its bats and the
// way into the relief of segments, the sarcophagus with its niche and its
// four signs, and the two stone guards. Its rows are in crypt2_rows.cpp;
// the bas-relief's ambience is its hook.
#include <string_view>

#include "game/levels/common/room_pattern/room_base.h"

namespace game::level2 {

class Crypt2 : public RoomBase {
 public:
  static constexpr std::string_view kPath = "assets/levels/level2/rm_crypt2/mod_crypt2";
  static constexpr const char* kRoom = "rm_crypt2";

  Crypt2();

 protected:
  RoomSpec Describe() override;

 private:
  void PlayBasReliefEnv();
};

}  // namespace game::level2
