#pragma once
// The sphere game's state and rules, without the scene: the stage, each
// symbol's turn position 1 to 4 (1 upright), the sphere's symbols still to
// turn while it flies, and the stage in the saved entry.
#include <array>
#include <string>
#include <vector>

#include "platform/value.h"

namespace game::levelext {

class SphereModel {
 public:
  static constexpr int kStages = 5;
  static constexpr int kSymbols = 5;
  static constexpr int kTurns = 4;
  static constexpr int kUpright = 1;
  using Positions = std::array<int, kSymbols>;

  // The angle of a turn position, in radians.
  static double Angle(int position);
  // The two symbols on the sphere of a stage.
  static std::array<int, 2> SphereSymbols(int stage);
  // Every symbol's start position in a stage.
  static const Positions& StartPositions(int stage);
  // Position after one turn: 1, 2, 3, 4, then 1 again.
  static int Next(int position) { return position % kTurns + 1; }

  int Stage() const { return stage_; }
  int Position(int symbol) const { return positions_[symbol - 1]; }
  const Positions& AllPositions() const { return positions_; }
  bool InFlight() const { return in_flight_; }
  const std::vector<int>& Remaining() const { return remaining_; }
  bool OnSphere(int symbol) const;

  // The stage's start positions, no sphere in flight.
  void StartStage();
  // A sphere comes into view with the stage's two symbols to turn.
  void Launch();
  // The sphere lands or is destroyed: none in flight.
  void Land() { in_flight_ = false; remaining_.clear(); }
  // Symbol n one position on; false (nothing turns) while no sphere flies.
  bool Turn(int symbol);
  // At the end of a turn: a sphere symbol now upright is counted (true).
  bool Count(int symbol);
  // Both symbols stand upright while the sphere flies.
  bool Cleared() const { return in_flight_ && remaining_.empty(); }
  // The next stage's start; false in the last stage.
  bool NextStage();
  // Stage 1 from its start.
  void Reset();

  // `stage`, once past the first.
  void Write(platform::Value& entry) const;
  // An absent `stage` is 1; otherwise a whole number 1 to 5. False, with
  // the reason, when it fails (then nothing was taken over).
  bool Read(const platform::Value& entry, std::string& why);

 private:
  int stage_ = 1;
  Positions positions_ = StartPositions(1);
  bool in_flight_ = false;
  std::vector<int> remaining_;
};

}  // namespace game::levelext
