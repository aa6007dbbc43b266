/*
 * Holds the lock's rules as plain numbers. Lines, sets and pieces count from 1 outside and from 0
 * in the arrays. A turn moves the current set's lines, a placement records the ring's angle under
 * the piece's number, and a full set allows the next stage. Write and Read carry the stage, count
 * and placements through the saved entry.
 */
#include "game/levels/level1/mg_mglock/mglock_model.h"

#include <nlohmann/json.hpp>

#include "game/levels/level1/mg_mglock/mglock_tables.h"
#include "game/shared/profile/saved_state.h"

namespace game::level1 {

using platform::Value;
using namespace mglock;

void MglockModel::Reset() {
  stage_ = 1;
  turn_count_ = 0;
  cur_count_ = 0;
  for (int s = 0; s < kSets; ++s) {
    value_[s].clear();
    for (int j = 0; j < kPieces; ++j) lines_[s][j] = kStartLayout[s][j].line;
  }
}

bool MglockModel::Placed(int set, int index) const {
  return value_[set - 1].contains(std::to_string(index));
}

// Placed pieces move on in lines_ too, which does not matter to MoveObject: it asks Placed()
// before it reads a line.
double MglockModel::Turn(double a) {
  turn_count_ = (turn_count_ + 1) % kLines;
  // Lines wrap from 8 to 1: 3 % 8 + 1 is 4, and 8 % 8 + 1 is 1.
  for (int& line : lines_[stage_ - 1]) line = line % kLines + 1;
  // The eighth turn ends exactly at 0, not at a full revolution below it.
  return turn_count_ == 0 ? 0.0 : a - kTurnStep;
}

int MglockModel::Spoke(int index) const {
  const int line = Line(stage_, index);
  return line > turn_count_ ? line - turn_count_ : line - turn_count_ + kLines;
}

// The caller has checked the line. A second call for the same piece changes nothing, so cur_count_
// stays equal to the size of the set's map.
void MglockModel::Place(int index, double ring_angle) {
  if (Placed(stage_, index)) return;
  value_[stage_ - 1][std::to_string(index)] = ring_angle;
  ++cur_count_;
}

// The second set's lines need no reset, because Turn moves only the current set. The first set's
// placements are kept.
void MglockModel::NextStage() {
  if (stage_ != 1) return;
  stage_ = 2;
  cur_count_ = 0;
  turn_count_ = 0;
}

void MglockModel::AllOnOwnLines() {
  for (auto& set : lines_)
    for (int j = 0; j < kPieces; ++j) set[j] = j + 1;
}

// Piece 3 of the first set, placed after two turns from angle 0, is written as "3" with -1.574.
void MglockModel::Write(Value& entry) const {
  entry["cur_stage"] = stage_;
  entry["cur_count"] = cur_count_;
  entry["turn_count"] = turn_count_;
  Value sets = Value::array();
  for (const auto& set : value_) {
    Value placed = Value::object();
    for (const auto& [index, angle] : set) placed[index] = angle;
    sets.push_back(placed);
  }
  entry["value"] = sets;
}

namespace {

bool ReadSet(const Value& set, std::map<std::string, double>& out, std::string& why) {
  if (!set.is_object()) {
    why = "a set of 'value' is not an object";
    return false;
  }
  for (const auto& [key, angle] : set.items()) {
    const bool known = key.size() == 1 && key[0] >= '1' && key[0] <= '8';
    // A piece is placed at the ring's angle, which never passes one round of turns.
    if (!known || !saved::Real(angle, -kLines * kTurnStep, kLines * kTurnStep)) {
      why = "'value' holds the entry '" + key + "'";
      return false;
    }
    out[key] = angle.get<double>();
  }
  return true;
}

}  // namespace

// Everything is checked in local copies first, so a refused record leaves the model as it was.
bool MglockModel::Read(const Value& entry, std::string& why) {
  const Value stage = entry.value("cur_stage", Value());
  const Value count = entry.value("cur_count", Value());
  const Value sets = entry.value("value", Value());
  if (!saved::Int(stage, 1, 2) || !saved::Int(count, 0, 8)) {
    why = "cur_stage or cur_count out of range";
    return false;
  }
  if (!saved::ListOf(sets, kSets)) {
    why = "'value' is not a list of two sets";
    return false;
  }
  std::array<std::map<std::string, double>, 2> placed;
  for (int s = 0; s < kSets; ++s)
    if (!ReadSet(sets[s], placed[s], why)) return false;
  const int st = stage.get<int>();
  const int n = count.get<int>();
  // A record in stage 1 with three placed pieces must have a count of 3 and an empty second set.
  if (static_cast<int>(placed[st - 1].size()) != n) {
    why = "cur_count differs from the placed pieces";
    return false;
  }
  if (st == 2 && placed[0].size() != kPieces) {
    why = "stage 2 without set 1 complete";
    return false;
  }
  if (st == 1 && !placed[1].empty()) {
    why = "set 2 pieces placed in stage 1";
    return false;
  }
  // A stage with every piece placed has already ended (stage 1) or won.
  if (st == 2 && n == kPieces) {
    why = "stage 2 complete without a win";
    return false;
  }
  // Puts the lines and the turn count back to the start before the checked values go in.
  Reset();
  value_ = placed;
  stage_ = st;
  cur_count_ = n;
  // The controller saves the eighth piece before it changes the stage, so a record may hold a full
  // stage 1; it goes on as stage 2 with a count of 0.
  if (stage_ == 1 && StageComplete()) NextStage();
  return true;
}

}  // namespace game::level1
