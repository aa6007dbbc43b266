/*
 * Turns a layout into a saved list and back; loading replaces the puzzle's shared model only after
 * the whole list has passed.
 */
#include "game/levels/level3/rm_rheasroom/runes_puzzle_state.h"

#include <nlohmann/json.hpp>

#include "game/shared/profile/saved_state.h"

namespace game::level3 {

using Model = RunesPuzzleModel;

std::optional<RunesPuzzleState::Layout> RunesPuzzleState::FromSaved(const platform::Value& saved) {
  const platform::Value* slots = saved::ListOf(saved, static_cast<std::size_t>(Model::kSlots));
  if (!slots) return std::nullopt;
  Layout layout{};
  for (int slot = 0; slot < Model::kSlots; ++slot) {
    // The range check alone would let a rune appear twice or not at all, so Valid follows.
    const std::optional<int> entry = saved::Int((*slots)[slot], 0, Model::kRunes);
    if (!entry) return std::nullopt;
    layout[slot] = *entry;
  }
  if (!Model::Valid(layout)) return std::nullopt;
  return layout;
}

platform::Value RunesPuzzleState::ToSaved(const Layout& layout) {
  platform::Value saved = platform::Value::array();
  for (int entry : layout) saved.push_back(entry);
  return saved;
}

platform::Value RunesPuzzleState::Save() const { return ToSaved(model_.layout); }

bool RunesPuzzleState::Load(const platform::Value& saved) {
  const std::optional<Layout> layout = FromSaved(saved);
  // A refused save leaves the model as it was; the puzzle's own Load then resets it and saves the
  // start.
  if (!layout) return false;
  model_.layout = *layout;
  return true;
}

}  // namespace game::level3
