#pragma once
// The spirits room, chapter 1's fourth room: the wall mosaic over the stash
// mini-game, the ritual trap with its fire and crown, the door lattice to
// the basement corridor and the organ's melody. Its rows are in
// spiritsroom_rows.cpp, the melody in organ_melody.cpp.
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
  static constexpr const char* kMelodyWin = "win_mmgmusic";
  // The melody's keys, in order; keys are numbered 2 to 10.
  static constexpr int kMelody[] = {2, 6, 7, 9, 3};
  static constexpr int kMelodyLength = 5;

  SpiritsRoom();

  bool Init() override;

  // The position of the next note to play, 1 to 6 (6: the melody is complete).
  int cur_note() const { return melody_.cur_note; }
  // The objects the organ's code names, for the content declaration.
  static std::vector<std::string> OrganObjects();

 protected:
  RoomSpec Describe() override;

 private:
  void RegisterHooks();

  // The organ (organ_melody.cpp).
  ZoneHooks OrganHooks();
  // Once the notes and the white key are in.
  void OrganStart();
  void MusicInit();
  void MusicStart();
  void MusicKeyClick(int key);
  bool MusicCheckWin() const;
  void MusicWinAnim();
  void MusicWin();
  void MusicSave();
  void MusicLoad();
  void MusicReset();
  void MusicShowTargets() const;
  void RegisterMelodyHandler();
  void MelodyRoomHandler();
  // The saved counter, or 1 (with a trace) when it is absent or out of range.
  int SavedNote();

  MelodyState melody_;
  RoomPuzzle melody_puzzle_;
};

}  // namespace game::level1
