#pragma once
// The organ's melody, played inside the organ zone: five notes on nine
// keys. The counter is saved as "cur_note" in the entry of win_mmgmusic
// after every correct note's press and at every reset. Keys take no input
// lock, so presses overlap; the win runs once per run of the puzzle.
#include <string>
#include <vector>

#include "game/levels/common/room_pattern/room_puzzle.h"
#include "game/levels/level1/rm_spiritsroom/organ_melody_model.h"
#include "game/levels/level1/rm_spiritsroom/organ_melody_state.h"

namespace game::level1 {

class OrganMelody {
 public:
  static constexpr const char* kName = "mmgmusic";
  static constexpr const char* kWinEvent = "win_mmgmusic";
  static constexpr const char* kZone = "zz_organ";
  static constexpr const char* kLayer = "obj_mmg_music";
  static constexpr const char* kSavedField = "cur_note";

  // `owner` is the room the organ stands in.
  explicit OrganMelody(const GameModule& owner);

  RoomPuzzle* Puzzle() { return &puzzle_; }
  ZoneHooks Hooks() { return puzzle_.Hooks(owner_); }
  // From the room's Init, before its rows run.
  void Init() { model_.Reset(); }
  // The room handler and its hint, after the rows.
  void RegisterHandler();
  // The second of the two organ uses starts the melody.
  void Start();
  void KeyClick(int key);
  int cur_note() const { return model_.cur_note; }

  // The objects the organ's code names, for the content declaration.
  static std::vector<std::string> Objects();

 private:
  World& world() const;
  bool Done() const;
  void ShowLayer();
  void WinAnim();
  void Win();
  void Save();
  void Load();
  void Reset();
  void ShowTargets() const;
  void RoomHandler();
  // The saved counter, or 1 (with a trace) when it is absent or out of range.
  int SavedNote();

  const GameModule& owner_;
  // The room shows the targets as it loads them: no show of its own.
  OrganMelodyModel model_;
  OrganMelodyState state_{model_};
  RoomPuzzle puzzle_;
};

}  // namespace game::level1
