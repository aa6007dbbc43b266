/*
 * Fills the type-to-module map from the standard table and answers lookups in it.
 */
#include "game/shared/interface/widget_registry.h"

#include "game/shared/interface/widget_ids.h"

namespace game {

void WidgetRegistry::Fill() {
  // Clearing first also drops custom modules entered through Set.
  rows_.clear();
  for (const WidgetRow& row : kWidgetRows) rows_[std::string(row.type)] = std::string(row.module);
  counter_ = 0;
}

std::optional<std::string> WidgetRegistry::Module(std::string_view type) const {
  auto it = rows_.find(type);
  if (it == rows_.end() || it->second.empty()) return std::nullopt;
  return it->second;
}

}  // namespace game
