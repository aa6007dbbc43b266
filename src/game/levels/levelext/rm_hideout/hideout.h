#pragma once
// The hideout: the mirror of return that opens the way to the broken astral
// square, the oven behind its latch, the chained library with its eyes, its
// waking book and the book of knowledge, and the creature corner with the
// conductor, the cage and the bird that brings Agatha's potion. Its rows are
// in hideout_rows.cpp; what they cannot say is in hideout_hooks.cpp.
#include <string_view>

#include "game/levels/common/room_pattern/room_base.h"

namespace game::levelext {

class Hideout : public RoomBase {
 public:
  static constexpr std::string_view kPath = "assets/levels/levelext/rm_hideout/mod_hideout";
  static constexpr const char* kRoom = "rm_hideout";
  static constexpr const char* kOven = "zz_oven";
  static constexpr const char* kLibrary = "zz_chainedlibrary";
  static constexpr const char* kRoomEnv = "audio/levelext/aud_hideout_env";
  static constexpr const char* kMonsterEnv = "audio/levelext/aud_cute_monster_env";

  Hideout();

 protected:
  RoomSpec Describe() override;

 private:
  void RegisterHooks();
};

}  // namespace game::levelext
