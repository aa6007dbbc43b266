#pragma once
// The spirits room, chapter 1's fourth room: the wall mosaic over the stash
// mini-game, the ritual trap with its fire and crown, the door lattice to
// the basement corridor and the organ's melody. Its rows are in
// spiritsroom_rows.cpp, the melody in organ_melody.h.
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/common/room_pattern/room_base.h"
#include "game/levels/level1/rm_spiritsroom/organ_melody.h"

namespace game::level1 {

class SpiritsRoom : public RoomBase {
 public:
  static constexpr std::string_view kPath = "assets/levels/level1/rm_spiritsroom/mod_spiritsroom";
  static constexpr const char* kRoom = "rm_spiritsroom";
  static constexpr const char* kMelodyWin = OrganMelody::kWinEvent;

  SpiritsRoom();

  bool Init() override;

  // The position of the next note to play, 1 to 6 (6: the melody is complete).
  int cur_note() const { return melody_.cur_note(); }

 protected:
  RoomSpec Describe() override;

 private:
  void RegisterHooks();

  OrganMelody melody_{*this};
};

}  // namespace game::level1
