#pragma once
// The event the hint button would name now, as the rules search the hint
// records over what the world has done and shows; none where the world has
// no rules layer.
#include <optional>
#include <string>

#include "game/levels/common/common_impl_module.h"
#include "game/levels/common/hint_table.h"
#include "game/levels/common/hints/hint_screen.h"
#include "game/levels/common/hints/hint_search.h"
#include "game/shared/world.h"

namespace testing_support {

inline std::optional<std::string> HintedEvent(game::World& world) {
  auto* impl = world.FindAs<game::CommonImplModule>("common_impl");
  const game::HintTable* table = impl ? impl->hints().records().Table() : nullptr;
  if (!table) return std::nullopt;
  const game::HintScreen screen(world);
  return game::HintSearch::Find(
      world.game(), table->records,
      [&screen](const std::string& event) { return screen.IsEventDone(event); }, screen.Scene());
}

}  // namespace testing_support
