/*
 * Looks modules up in the world at each call, so no pointer to one is kept between calls, and logs
 * a step that could not run once per distinct text.
 */
#include "game/shared/common/neighbour_calls.h"

#include <fmt/format.h>

#include "game/shared/world.h"

namespace game {

GameModule* NeighbourCalls::Find(std::string_view module) const { return world_.Find(module); }

bool NeighbourCalls::Has(std::string_view module, std::string_view op) const {
  const GameModule* m = world_.Find(module);
  return m && m->HasOperation(op);
}

bool NeighbourCalls::Call(std::string_view module, std::string_view op,
                          const platform::Value& args) {
  const GameModule* m = world_.Find(module);
  // An operation that is found but answers false is traced as skipped too.
  if (m && m->CallOperation(op, args)) return true;
  Skipped(fmt::format("{}.{}", module, op));
  return false;
}

void NeighbourCalls::Skipped(std::string_view what) {
  if (traced_.contains(what)) return;
  traced_.emplace(what);
  world_.log().Write(fmt::format("{}: {} is not available; skipped", caller_, what));
}

}  // namespace game
