#include "game/levels/level1/rm_castlekitchen/agathapower_state.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/shared/world.h"

namespace game::level1 {

namespace names = agathapower_names;
using platform::Num;
using platform::Value;

namespace {

std::string Text(int sign) { return std::to_string(sign); }

bool WholeIn(const Value& v, int low, int high) {
  if (!v.is_number()) return false;
  const double n = v.get<double>();
  return n >= low && n <= high && std::floor(n) == n;
}

// Distinct sign texts "1" to "4".
bool ValidChoices(const Value& v, std::vector<std::string>& out) {
  if (!v.is_array()) return false;
  for (const Value& entry : v) {
    if (!entry.is_string()) return false;
    const std::string text = entry.get<std::string>();
    if (text.size() != 1 || text[0] < '1' || text[0] > '0' + AgathaPowerState::kSigns) return false;
    if (std::find(out.begin(), out.end(), text) != out.end()) return false;
    out.push_back(text);
  }
  return true;
}

}  // namespace

void AgathaPowerState::Reset() {
  cur_round = 1;
  ClearChoices();
}

void AgathaPowerState::ClearChoices() {
  clk_count = 0;
  cur_choices.clear();
}

Value AgathaPowerState::Save() const {
  return {{"cur_round", cur_round}, {"clk_count", clk_count}, {"cur_choices", cur_choices}};
}

bool AgathaPowerState::Load(const Value& saved) {
  if (!saved.is_object()) return false;
  const Value round = saved.value("cur_round", Value());
  const Value count = saved.value("clk_count", Value());
  std::vector<std::string> choices;
  if (!WholeIn(round, 0, kMaxRound + 1) || !WholeIn(count, 0, kMaxChoices) ||
      !ValidChoices(saved.value("cur_choices", Value()), choices) ||
      static_cast<double>(choices.size()) != count.get<double>())
    return false;
  cur_round = static_cast<int>(round.get<double>());
  clk_count = static_cast<int>(count.get<double>());
  cur_choices = std::move(choices);
  return true;
}

void AgathaPowerState::Show() {
  World& world = owner_.world();
  platform::SceneGraph& scene = world.platform().scene();
  for (int r = 1; r <= kMaxRound; ++r) {
    const double on = r == cur_round ? 1.0 : 0.0;
    scene.SetNum(names::Task(r), Num::alp, on);
    scene.SetNum(names::Marker(r), Num::alp, on);
    scene.SetNum(names::Lamp(r), Num::alp, r < cur_round ? 1.0 : 0.0);
  }
  for (int k = 1; k <= kSigns; ++k) scene.SetNum(names::Sign(k), Num::alp, IsLit(k) ? 1.0 : 0.0);
  // A round in play shows the ball and the spirit as its set-up left them,
  // so a reload mid-round does not lose them.
  if (cur_round >= 1 && cur_round <= kMaxRound)
    for (const char* shown : {names::kStatic, names::kBall, names::kBallDown})
      scene.SetNum(shown, Num::alp, 1.0);
  for (const std::string& lit : cur_choices)
    world.log().Write(fmt::format("agathapower: sign {} lit", names::Sign(std::stoi(lit))));
}

bool AgathaPowerState::IsLit(int sign) const {
  return std::find(cur_choices.begin(), cur_choices.end(), Text(sign)) != cur_choices.end();
}

void AgathaPowerState::Light(int sign) {
  ++clk_count;
  cur_choices.push_back(Text(sign));
}

void AgathaPowerState::Unlight(int sign) {
  const auto it = std::find(cur_choices.begin(), cur_choices.end(), Text(sign));
  if (it == cur_choices.end()) return;
  cur_choices.erase(it);
  --clk_count;
}

bool AgathaPowerState::RightPair() const {
  if (cur_round < 1 || cur_round > kMaxRound) return false;
  const std::set<std::string>& right = win_choices[static_cast<std::size_t>(cur_round - 1)];
  return std::all_of(cur_choices.begin(), cur_choices.end(),
                     [&](const std::string& c) { return right.count(c) != 0; });
}

}  // namespace game::level1
