#pragma once
// The castle wall, chapter 3's start room: the first-entry zoom on the
// caretaker's place, the net in the stream, the gazebo's grid and its two
// levers, the statue that breaks under its three items, the caretaker twice,
// the mace's blow into the plunderers' story, the niche and its two knobs,
// the nameplate, and the picklock on the wall door, whose collapse takes the
// player into the plunderers' hall for good. Its rows are in
// castlewall_rows.cpp; what they cannot say is in castlewall_hooks.cpp.
#include <string_view>

#include "game/levels/common/room_pattern/room_base.h"

namespace game::level3 {

class CastleWall : public RoomBase {
 public:
  static constexpr std::string_view kPath = "assets/levels/level3/rm_castlewall/mod_castlewall";
  static constexpr const char* kRoom = "rm_castlewall";
  static constexpr const char* kExit = "grm_castlewall_plunderershall";
  static constexpr const char* kExitGlow = "grm_castlewall_plunderershall_focus";
  // The caretaker's approach, which the finished weakening mace starts.
  static constexpr const char* kApproach = "see_animcaretaker_2";

  CastleWall();
  bool Init() override;

 protected:
  RoomSpec Describe() override;

 private:
  void RegisterHooks();
  // The door's exit opens in the story only: the expedition brings its own.
  void ExitOpened();
};

}  // namespace game::level3
