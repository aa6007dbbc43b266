#pragma once
// The two-ring lock's state and rules, without the scene: which line each
// piece stands on, which pieces are placed, the stage and the turn count,
// and their form in the saved entry.
#include <array>
#include <map>
#include <string>

#include "platform/value.h"

namespace game::level1 {

class MglockModel {
 public:
  MglockModel() { Reset(); }

  void Reset();
  int stage() const { return stage_; }
  int turn_count() const { return turn_count_; }
  int cur_count() const { return cur_count_; }
  // The line piece `index` of `set` stands on now.
  int Line(int set, int index) const { return lines_[set - 1][index - 1]; }
  bool Placed(int set, int index) const;

  // One turn of the current turning ring from angle `a`: every piece of the
  // set moves one line on; answers the ring's target angle.
  double Turn(double a);
  // The spoke of the turning ring the piece has stood on since the stage began.
  int Spoke(int index) const;
  bool OnOwnLine(int index) const { return Line(stage_, index) == index; }
  // The current set's piece is placed; `ring_angle` is kept in `value`.
  void Place(int index, double ring_angle);
  bool StageComplete() const { return cur_count_ == 8; }
  void NextStage();
  // Every piece on its own line (the skip).
  void AllOnOwnLines();

  void Write(platform::Value& entry) const;
  // Takes the saved stage, count and placed pieces; turns and lines start
  // afresh. False, with the reason, when the record fails a check.
  bool Read(const platform::Value& entry, std::string& why);

 private:
  int stage_ = 1;
  int turn_count_ = 0;
  int cur_count_ = 0;
  std::array<std::array<int, 8>, 2> lines_{};
  std::array<std::map<std::string, double>, 2> value_;
};

}  // namespace game::level1
