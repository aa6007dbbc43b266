/*
 * Turns a drop's sender into an ItemDrop for the bound use, and lets the inventory bar find that
 * use again behind a plain platform handler.
 */
#include "game/shared/interface/widgets/int_inventory/item_drop.h"

#include <utility>

namespace game {

namespace {

// A sender that is no object, a missing key and a non-string value each give an empty string.
std::string Field(const platform::Value& sender, const char* key) {
  if (!sender.is_object()) return {};
  const auto it = sender.find(key);
  return it != sender.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

bool ItemDropHandler::Take(const platform::Value& sender) const {
  if (!use_) return false;
  return use_(ItemDrop{Field(sender, "name"), Field(sender, "target")});
}

platform::Handler ItemDropBinding(platform::OwnerId owner, ItemUseFn use) {
  return platform::Handler{owner, ItemDropHandler(std::move(use))};
}

const ItemDropHandler* ItemUseOf(const platform::Handler& handler) {
  // target() matches the exact stored type, so a lambda wrapped around the ItemDropHandler would
  // give null here.
  return handler.fn.target<ItemDropHandler>();
}

}  // namespace game
