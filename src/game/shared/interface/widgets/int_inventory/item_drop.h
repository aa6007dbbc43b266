#pragma once
// The use bound to an inventory item's drop, which answers whether it took
// the item. The platform sees a plain drop handler; the inventory bar asks
// the use itself, so a drop's "taken" is what the use returned.
#include <functional>
#include <string>

#include "platform/lifetime.h"
#include "platform/scene_object.h"
#include "platform/value.h"

namespace game {

// An item released over the scene, and the object under it ("" for none).
struct ItemDrop {
  std::string item;
  std::string target;
};

// true: the use took the item, and removes it from the inventory (at once or
// when its animation ends), so it does not fly back; false: it flies back.
using ItemUseFn = std::function<bool(const ItemDrop&)>;

class ItemDropHandler {
 public:
  explicit ItemDropHandler(ItemUseFn use) : use_(std::move(use)) {}
  // As the platform calls a drop handler: the answer has no one to go to.
  void operator()(const platform::Value& sender) const { Take(sender); }
  bool Take(const platform::Value& sender) const;

 private:
  ItemUseFn use_;
};

// The drop handler to bind on an inventory item's scene object.
platform::Handler ItemDropBinding(platform::OwnerId owner, ItemUseFn use);

// The use behind a drop handler; null for a plain handler (one from scene
// data), which says nothing of what it took.
const ItemDropHandler* ItemUseOf(const platform::Handler& handler);

}  // namespace game
