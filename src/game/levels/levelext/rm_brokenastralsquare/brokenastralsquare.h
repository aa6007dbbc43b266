#pragma once
// The broken astral square, where the bonus chapter ends: the opening zoom,
// the spirit portal with its dagger, its three pedestals and the note to
// sign, the otherworldly tree with its bird and stick, the spirit's
// appearance, the power of adamini into Agatha's game, and the win and
// outro videos into the credits. Its rows are in brokenastralsquare_rows.cpp;
// what they cannot say is in brokenastralsquare_hooks.cpp.
#include <string_view>

#include "game/levels/common/room_pattern/room_base.h"

namespace game::levelext {

class BrokenAstralSquare : public RoomBase {
 public:
  static constexpr std::string_view kPath =
      "assets/levels/levelext/rm_brokenastralsquare/mod_brokenastralsquare";
  static constexpr const char* kRoom = "rm_brokenastralsquare";
  static constexpr const char* kPortal = "zz_spiritportal";
  static constexpr const char* kTree = "zz_otherworldlytree";
  static constexpr const char* kGameWin = "win_mgagatha";

  BrokenAstralSquare();

 protected:
  RoomSpec Describe() override;

 private:
  void RegisterHooks();
};

}  // namespace game::levelext
