#pragma once
// The crack in the wall: 17 points on the wall, five of them the crack in
// its order, the others decoys that each right point offers more of. The
// current step is saved as `value` of the win event's entry; the fifth point
// or the skip breaks the wall, once, and hands over to the chapter's end.
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/levels/common/room_pattern/room_puzzle.h"

namespace game::level1 {

// The step to find next, 1 to 5 (0 before the first is offered).
class CrackState : public PuzzleState {
 public:
  void Reset() override { step = 0; }
  platform::Value Save() const override { return step; }
  bool Load(const platform::Value& saved) override;
  // The puzzle draws its steps itself as it loads them.
  void Show() override {}
  int step = 0;
};

class CrackInTheWall {
 public:
  static constexpr const char* kName = "crackinthewall";
  static constexpr const char* kRoom = "rm_torturechamber";
  static constexpr const char* kWin = "win_crackinthewall";
  static constexpr const char* kZone = "zz_crackinthewall";
  static constexpr const char* kLayer = "obj_crackinthewall_mmg";
  static constexpr const char* kSavedField = "value";
  static constexpr int kPoints = 17;
  static constexpr int kSteps = 5;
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
  CrackState state_;
  bool won_ = false;
  RoomPuzzle puzzle_;
};

}  // namespace game::level1
