/*
 * Keeps the fight as a level, three ring values and the flags of the struck symbols. Ring turns
 * set up a combination, a strike compares it with the symbol's own and may raise the level, and
 * the press at level 3 wins. A saved entry is checked field by field in a local state, and that
 * state replaces the current one only after the last check.
 */
#include "game/levels/level3/mg_mgfight3/mgfight3_model.h"

#include <fmt/format.h>
#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/shared/profile/saved_state.h"

namespace game::level3 {

using platform::Value;

namespace {

bool Fail(std::string& why, const char* reason) {
  why = reason;
  return false;
}

// A bad element stops the loop with the flags before it already written to `out`, so `out` has to
// be a scratch buffer, as it is in Read.
bool ReadFlags(const Value& v, std::size_t n, bool* out) {
  if (!saved::ListOf(v, n)) return false;
  for (std::size_t i = 0; i < n; ++i) {
    const std::optional<bool> flag = saved::Bool(v[i]);
    if (!flag) return false;
    out[i] = *flag;
  }
  return true;
}

bool AllOf(const std::array<bool, 4>& flags) {
  return std::all_of(flags.begin(), flags.end(), [](bool b) { return b; });
}

}  // namespace

// Level 3 and the won state count no symbols, so loops up to this number do nothing for them and
// the range checks below refuse every symbol there.
int FightModel::Symbols(int level) { return level == 1 ? 4 : (level == 2 ? 1 : 0); }

const FightModel::Combination* FightModel::CombinationOf(int level, int symbol) {
  if (symbol < 1 || symbol > Symbols(level)) return nullptr;
  return level == 1 ? &kLevel1[symbol - 1] : &kLevel2;
}

bool FightModel::Struck(int level, int symbol) const {
  if (symbol < 1 || symbol > Symbols(level)) return false;
  return level == 1 ? state_.level1[symbol - 1] : state_.level2;
}

void FightModel::Turn(int ring) {
  if (ring < 1 || ring > kRings) return;
  int& v = state_.button[ring - 1];
  // Values run from 0 to 4: a ring at 4 goes to (4 + 1) % 5 = 0.
  v = (v + 1) % kSigns;
}

FightStrike FightModel::Strike(int level, int symbol) {
  const Combination* c = CombinationOf(level, symbol);
  // Symbol 1 of level 1 needs 0,2,1, which from 0,0,0 is two turns of ring 2 and one of ring 3.
  // Any refusal leaves the state as it was.
  if (!c || level != state_.lvl || *c != state_.button) return {};
  FightStrike out{.struck = true};
  if (level == 1) {
    state_.level1[symbol - 1] = true;
    out.level_up = AllOf(state_.level1);
  } else {
    state_.level2 = true;
    out.level_up = true;
  }
  // The level moves within the strike, so a caller asking Level() afterwards gets the new one.
  if (out.level_up) state_.lvl = level + 1;
  return out;
}

bool FightModel::PressFinal() {
  if (state_.lvl != 3) return false;
  state_.lvl = kWon;
  return true;
}

void FightModel::Reset() {
  if (state_.lvl > 2) return;
  state_.button = {};
  if (state_.lvl == 1) state_.level1 = {};
  if (state_.lvl == 2) state_.level2 = false;
}

std::string FightModel::Describe() const {
  std::string flags;
  for (bool b : state_.level1) flags += b ? '1' : '0';
  return fmt::format("lvl {} button {},{},{} symbol {},{}", state_.lvl, state_.button[0],
                     state_.button[1], state_.button[2], flags, state_.level2 ? 1 : 0);
}

void FightModel::Write(Value& entry) const {
  // The single flag of level 2 is still written as a list of one, the shape Read asks for.
  entry["state"] =
      Value{{"lvl", state_.lvl},
            {"button", Value(state_.button)},
            {"symbol", Value::array({Value(state_.level1), Value::array({state_.level2})})}};
}

bool FightModel::Read(const Value& entry, std::string& why) {
  const auto it = entry.find("state");
  if (it == entry.end()) {
    state_ = FightState{};
    return true;
  }
  if (!it->is_object()) return Fail(why, "'state' is not a record");
  FightState read;
  const Value& s = *it;
  const Value* lvl = saved::Field(s, "lvl");
  const std::optional<int> level = lvl ? saved::Int(*lvl, 1, 3) : std::nullopt;
  if (!level) return Fail(why, "'lvl' is not 1 to 3");
  read.lvl = *level;
  const Value* button = saved::Field(s, "button");
  if (!button || !saved::ListOf(*button, kRings))
    return Fail(why, "'button' is not three ring values");
  for (int k = 0; k < kRings; ++k) {
    const std::optional<int> v = saved::Int((*button)[k], 0, kSigns - 1);
    if (!v) return Fail(why, "'button' holds a value that is not 0 to 4");
    read.button[k] = *v;
  }
  const Value* symbol = saved::Field(s, "symbol");
  bool level2[1] = {false};
  if (!symbol || !saved::ListOf(*symbol, kLevels) ||
      !ReadFlags((*symbol)[0], 4, read.level1.data()) || !ReadFlags((*symbol)[1], 1, level2))
    return Fail(why, "'symbol' is not {{four booleans}, {one boolean}}");
  read.level2 = level2[0];
  // A level stands only on the symbols struck before it, and a level's
  // symbols all struck would have moved it on.
  if ((read.lvl >= 2) != AllOf(read.level1) || (read.lvl >= 3) != read.level2)
    return Fail(why, "'lvl' disagrees with the symbols struck");
  // For example, lvl 2 gets here only with the flags 1111,0; lvl 2 with 1011,0 has been refused
  // above.
  state_ = read;
  return true;
}

}  // namespace game::level3
