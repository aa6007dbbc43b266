#pragma once
// The torture chamber, chapter 1's last room: the rack, the guillotine, the
// interrogation chair with the way into the turning mechanism, and the crack
// in the wall, whose puzzle breaks the wall and ends the chapter with the
// outro. Its rows are in torturechamber_rows.cpp, the puzzle in
// crackinthewall.cpp.
#include <string_view>

#include "game/levels/common/room_pattern/room_base.h"
#include "game/levels/level1/rm_torturechamber/crackinthewall.h"

namespace game::level1 {

class TortureChamber : public RoomBase {
 public:
  static constexpr std::string_view kPath =
      "assets/levels/level1/rm_torturechamber/mod_torturechamber";
  static constexpr const char* kRoom = "rm_torturechamber";
  static constexpr const char* kNextChapter = "level2";
  static constexpr const char* kNextRoom = "rm_villagesquare";

  TortureChamber();

  bool Init() override;

 protected:
  RoomSpec Describe() override;

 private:
  CrackInTheWall crack_;
};

}  // namespace game::level1
