#pragma once
// The spirits room, chapter 1's fourth room: the wall mosaic over the stash
// mini-game, the ritual trap with its fire and crown, the door lattice to the
// basement corridor and the organ's melody. Its tables are in
// spiritsroom_data.cpp; the crown rise is in spiritsroom_scenes.cpp and the
// melody in organ_melody.cpp.
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/common/room_pattern/room_base.h"
#include "game/levels/common/room_pattern/room_puzzle.h"

namespace game::level1 {

// The melody's counter: the next note's position, 1 to 6 (6: complete).
class MelodyState : public PuzzleState {
 public:
  static constexpr int kNotes = 5;
  static constexpr const char* kField = "cur_note";

  // The world the pictures live in, known from the room's Init.
  void Attach(World& world) { world_ = &world; }

  void Reset() override;
  platform::Value Save() const override;
  bool Load(const platform::Value& saved) override;
  void Show() override;

  int cur_note() const { return cur_note_; }
  void Advance() { ++cur_note_; }
  bool Complete() const { return cur_note_ > kNotes; }

 private:
  World* world_ = nullptr;
  int cur_note_ = 1;
  // A reset tweens the lit targets out; a load lights them at once.
  bool fade_out_ = false;
};

class SpiritsRoom : public RoomBase {
 public:
  static constexpr std::string_view kPath = "assets/levels/level1/rm_spiritsroom/mod_spiritsroom";
  static constexpr const char* kRoom = "rm_spiritsroom";
  static constexpr const char* kMelodyWin = "win_mmgmusic";

  SpiritsRoom();

  bool Init() override;
  bool Skip(const std::string& event) override;
  bool Reset(const std::string& event) override;

  int cur_note() const { return melody_.cur_note(); }

 protected:
  RoomSpec Describe() override;

 private:
  // Data tables, by zone.
  std::vector<ZoneSpec> Zones();
  std::vector<GetSpec> PickUps();
  std::vector<UseSpec> MosaicAndTrapUses();
  std::vector<UseSpec> LatticeAndOrganUses();
  std::vector<ReactionSpec> Reactions() const;
  std::vector<HandlerSpec> StoryHandlers() const;
  std::vector<BindSpec> Binds();
  void RegisterLockElementPart();

  // The wall mosaic's second use leads into the stash.
  StepFn ToStashWhen(std::string other);
  // The ritual trap's fire ambience, while the monocle is used.
  StepFn TrapAmbience(const char* path);
  void ShadowsGo();

  // The crown (spiritsroom_scenes.cpp).
  AnimateFn CrownPetal();
  AnimateFn CrownPommel();
  void CrownRise(StepFn done);

  // The organ (organ_melody.cpp).
  PuzzleSpec MelodySpec();
  void OrganStart(const std::string& other);
  void MusicKeyClick(int key);
  void MusicWinAnim(StepFn done);
  void MusicRoomHandler();

  MelodyState melody_;
  RoomPuzzle music_;
  // Set when the win animation starts: two keys ending together win once.
  bool winning_ = false;
};

}  // namespace game::level1
