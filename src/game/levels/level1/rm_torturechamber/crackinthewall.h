#pragma once
// The crack in the wall: 17 points on the wall, five of them the crack in
// its order, the others decoys that each right point offers more of. The
// current step is saved as `value` of the win event's entry; the fifth point
// or the skip breaks the wall, once, and hands over to the chapter's end.
#include <optional>
#include <string>
#include <vector>

#include "game/levels/common/room_pattern/room_puzzle.h"
#include "game/levels/level1/rm_torturechamber/crackinthewall_model.h"
#include "game/levels/level1/rm_torturechamber/crackinthewall_state.h"

namespace game::level1 {

class CrackInTheWall {
 public:
  static constexpr const char* kName = "crackinthewall";
  static constexpr const char* kRoom = "rm_torturechamber";
  static constexpr const char* kWin = "win_crackinthewall";
  static constexpr const char* kZone = "zz_crackinthewall";
  static constexpr const char* kLayer = "obj_crackinthewall_mmg";
  static constexpr const char* kSavedField = "value";
  static constexpr int kPoints = CrackInTheWallModel::kPoints;
  static constexpr int kSteps = CrackInTheWallModel::kSteps;
  static constexpr double kOffered = 0.75;
  static constexpr double kBlink = 0.25;

  CrackInTheWall();

  // The room it lives in, and what follows the broken wall.
  void Attach(World& world, StepFn after_win);
  // For the room's puzzle list: both buttons serve it, whatever event they name.
  RoomPuzzle* Puzzle() { return &puzzle_; }

  // The zone's hooks: starts or resumes the puzzle, and hides its HUD.
  ZoneHooks Hooks();
  void Start();

  // Names, for the room's content declaration.
  static std::string ClickArea(int i);
  static std::string Highlight(int i);
  static std::string FoundPoint(int k);
  static std::string Segment(int k);
  static std::string Icon(int k);
  static std::vector<std::string> Objects();

 private:
  bool Available() const;
  void Bind();
  void Click(int point);
  void Wrong();
  void Advance(int step, bool fast);
  void ShowFound(int step, bool fast);
  void Offer(int pool, bool fast);
  void LightIcons();
  void Save();
  // The saved step, when it is one (a save is outside input).
  std::optional<int> Saved() const;
  void Load(int step);
  void Restart();
  void Win();
  void Crash();
  void Broken();
  void Unlock(double after);
  void Alpha(const std::string& object, double a) const;
  void Input(const std::string& object, bool on) const;
  void Fade(const std::string& object, double from, double to, StepFn end = {}) const;

  World* world_ = nullptr;
  StepFn after_win_;
  // The puzzle draws its steps itself as it loads them: no show of its own.
  CrackInTheWallModel model_;
  CrackInTheWallState state_{model_};
  bool won_ = false;
  RoomPuzzle puzzle_;
};

}  // namespace game::level1
