#include "game/levels/level3/rm_rheasroom/runes_puzzle_state.h"

namespace game::level3 {

using Model = RunesPuzzleModel;

std::optional<RunesPuzzleState::Layout> RunesPuzzleState::FromSaved(const platform::Value& saved) {
  if (!saved.is_array() || saved.size() != static_cast<std::size_t>(Model::kSlots))
    return std::nullopt;
  Layout layout{};
  for (int slot = 0; slot < Model::kSlots; ++slot) {
    const platform::Value& v = saved[slot];
    if (!v.is_number_integer()) return std::nullopt;
    const auto entry = v.get<long long>();
    if (entry < 0 || entry > Model::kRunes) return std::nullopt;
    layout[slot] = static_cast<int>(entry);
  }
  if (!Model::Valid(layout)) return std::nullopt;
  return layout;
}

platform::Value RunesPuzzleState::ToSaved(const Layout& layout) {
  platform::Value saved = platform::Value::array();
  for (int entry : layout) saved.push_back(entry);
  return saved;
}

bool RunesPuzzleState::Load(const platform::Value& saved) {
  const std::optional<Layout> layout = FromSaved(saved);
  if (!layout) return false;
  model_.layout = *layout;
  return true;
}

}  // namespace game::level3
