#include "game/levels/common/content/replay_guard.h"

#include <optional>
#include <string>

#include "game/shared/hubs.h"
#include "game/shared/scoped_hub_entry.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

namespace {

using Subscribe = decltype(Cmn::AddSubscriber);
using ItemAdd = decltype(Interface::InventoryItemAdd);
using ItemRemove = decltype(Interface::InventoryItemRemove);

}  // namespace

// Declared in the order the hook set them up, so they go back in reverse.
struct ReplayGuard::Entries {
  std::optional<ScopedHubEntry<Subscribe>> subscribe;
  std::optional<ScopedHubEntry<ItemAdd>> add;
  std::optional<ScopedHubEntry<ItemRemove>> remove;
};

ReplayGuard::ReplayGuard(World& world, Options options) : entries_(std::make_unique<Entries>()) {
  Hubs& hubs = world.hubs();
  World* w = &world;
  if (options.instant) {
    Entries* e = entries_.get();
    // The lambda holds a raw pointer to Entries, which stays valid because the struct is on the
    // heap and the guard cannot be copied. It drops the given owner and passes nullopt to the kept
    // entry.
    e->subscribe.emplace(hubs.cmn.AddSubscriber, [e](const std::string& event, EventHandler fn,
                                                     std::optional<std::string>) {
      if (e->subscribe) e->subscribe->CallKept(event, std::move(fn), std::nullopt);
    });
  }
  entries_->add.emplace(hubs.interface.InventoryItemAdd,
                        [w](const std::string&, const InventoryAddOptions& options) {
                          // The object is optional and may already be gone, so both are tested
                          // before the delete.
                          const OptText& flying = options.object;
                          if (flying && w->platform().scene().Exists(*flying))
                            w->platform().scene().Delete(*flying);
                        });
  entries_->remove.emplace(hubs.interface.InventoryItemRemove, [](const std::string&) {});
}

// Defined here because unique_ptr needs the complete Entries type to delete it.
ReplayGuard::~ReplayGuard() = default;

}  // namespace game
