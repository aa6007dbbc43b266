#pragma once
// The private room, the bonus chapter's third room: three runes under the
// carpet and the diary below them, the chest of drawers with its symbol and
// box, the wardrobe that opens on the what-happened scene, the scrolls with
// puzzle piece 19, and Rhea's earring, whose cut-scene leads to the stash of
// ancestors. Its rows are in privateroom_rows.cpp; what they cannot say is
// in privateroom_hooks.cpp.
#include <string_view>

#include "game/levels/common/room_pattern/room_base.h"

namespace game::levelext {

class PrivateRoom : public RoomBase {
 public:
  static constexpr std::string_view kPath =
      "assets/levels/levelext/rm_privateroom/mod_privateroom";
  static constexpr const char* kRoom = "rm_privateroom";
  static constexpr const char* kScrolls = "zz_scrolls";

  PrivateRoom();

 protected:
  RoomSpec Describe() override;

 private:
  // Leaving the scrolls with the rune taken takes the scroll along.
  ZoneHooks ScrollsHooks();
};

}  // namespace game::levelext
